#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The navigation stack as C++ sees it: screens ask for push, replace or clear-all; the window's
// NavigationStack carries them out. Tests listen to the same signals without any view.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Navigation *instance();
    static Navigation *create(QQmlEngine *, QJSEngine *);

    // qrc:/Talvor/<area>/<name>.qml
    static QUrl screen(const QString &area, const QString &name);

    // A new screen on top; back returns to the one below.
    Q_INVOKABLE void push(const QUrl &page, const QVariantMap &properties = {});
    // The current screen is removed and `page` takes its place: back never returns to it.
    Q_INVOKABLE void replace(const QUrl &page, const QVariantMap &properties = {});
    // Every screen is removed and `page` becomes the only one.
    Q_INVOKABLE void clearAll(const QUrl &page, const QVariantMap &properties = {});
    Q_INVOKABLE void pop();

signals:
    void pushRequested(const QUrl &page, const QVariantMap &properties);
    void replaceRequested(const QUrl &page, const QVariantMap &properties);
    void clearAllRequested(const QUrl &page, const QVariantMap &properties);
    void popRequested();

private:
    // Not default-constructible, so QML uses create() and shares the one instance.
    explicit Navigation(QObject *parent)
        : QObject(parent) {}
};
