#pragma once

#include "ScreenId.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The navigation stack as C++ sees it: screens ask for push, replace or clear-all by screen name
// with the new screen's arguments (its initial properties); the window's NavigationStack carries
// them out. Tests listen to the same signals without any view.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Navigation *instance();
    static Navigation *create(QQmlEngine *, QJSEngine *);

    // A new screen on top; back returns to the one below.
    Q_INVOKABLE void push(ScreenId::Id screen, const QVariantMap &arguments = {});
    // The current screen is removed and `screen` takes its place: back never returns to it.
    Q_INVOKABLE void replace(ScreenId::Id screen, const QVariantMap &arguments = {});
    // Every screen is removed and `screen` becomes the only one.
    Q_INVOKABLE void clearAll(ScreenId::Id screen, const QVariantMap &arguments = {});
    Q_INVOKABLE void pop();

    // The view of a screen (the stack loads its first screen through this).
    Q_INVOKABLE QUrl pageOf(ScreenId::Id screen) const { return ScreenId::url(screen); }

signals:
    // `page` is the view of `screen` (ScreenId::url), so the stack needs no table of its own.
    void pushRequested(ScreenId::Id screen, const QUrl &page, const QVariantMap &arguments);
    void replaceRequested(ScreenId::Id screen, const QUrl &page, const QVariantMap &arguments);
    void clearAllRequested(ScreenId::Id screen, const QUrl &page, const QVariantMap &arguments);
    void popRequested();

private:
    // Not default-constructible, so QML uses create() and shares the one instance.
    explicit Navigation(QObject *parent)
        : QObject(parent) {}
};
