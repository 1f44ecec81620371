#include "Overlay.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

Overlay *Overlay::instance() {
    static QPointer<Overlay> overlay;
    if (!overlay)
        overlay = new Overlay(QCoreApplication::instance());
    return overlay;
}

Overlay *Overlay::create(QQmlEngine *, QJSEngine *) {
    Overlay *overlay = instance();
    // Owned by the application, not by the engine that asks for it.
    QJSEngine::setObjectOwnership(overlay, QJSEngine::CppOwnership);
    return overlay;
}

void Overlay::showDialog(const QString &kind, const QVariantMap &data) {
    emit dialogRequested(kind, data);
}

void Overlay::showMessage(const QString &text, const QColor &background) {
    emit messageRequested(text, background, messageDurationMs);
}
