#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The one place C++ asks the window for modal dialogs and transient messages. The root view listens
// and draws them; tests listen to the same signals without any view.
class Overlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Overlay *instance();
    static Overlay *create(QQmlEngine *, QJSEngine *);

    // A dialog of one of the kinds the root view knows ("oops", "loginFailed", ...), with its data.
    Q_INVOKABLE void showDialog(const QString &kind, const QVariantMap &data = {});
    // A floating message at the bottom of the window for four seconds.
    Q_INVOKABLE void showMessage(const QString &text, const QColor &background);

    static constexpr int messageDurationMs = 4000;

signals:
    void dialogRequested(const QString &kind, const QVariantMap &data);
    void messageRequested(const QString &text, const QColor &background, int durationMs);

private:
    // Not default-constructible, so QML uses create() and shares the one instance.
    explicit Overlay(QObject *parent)
        : QObject(parent) {}
};
