#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

// Keeps every kind of input away from what lies behind an open modal dialog, and tells screen
// readers which controls are disabled.
//
// Pointer and keys are stopped by the popup itself; a screen reader reaches any item of the
// accessibility tree directly, past the scrim. So the app's popups report here while open
// (AppPopup does), and the accessibility interface the app gives every Qt Quick item refuses the
// actions (press, toggle, focus, ...) of an item that is neither in the topmost modal popup nor in
// a popup opened above it. The same interface reports an item that is not enabled (itself or an
// ancestor) as disabled, which Qt 6.4 leaves out, so a greyed button is not announced as live.
class ModalGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ModalGuard *instance();
    static ModalGuard *create(QQmlEngine *, QJSEngine *);

    // A modal popup opens or closes (the popup, not its content item). Repeats do nothing.
    Q_INVOKABLE void enter(QObject *popup);
    Q_INVOKABLE void leave(QObject *popup);

    // Whether an open modal popup keeps `item` from taking input.
    bool blocks(const QQuickItem *item) const;
    int openModals() const;

private:
    explicit ModalGuard(QObject *parent)
        : QObject(parent) {}
};
