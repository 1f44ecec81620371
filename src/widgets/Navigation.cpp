#include "Navigation.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

Navigation *Navigation::instance() {
    static QPointer<Navigation> navigation;
    if (!navigation)
        navigation = new Navigation(QCoreApplication::instance());
    return navigation;
}

Navigation *Navigation::create(QQmlEngine *, QJSEngine *) {
    Navigation *navigation = instance();
    QJSEngine::setObjectOwnership(navigation, QJSEngine::CppOwnership);
    return navigation;
}

QUrl Navigation::screen(const QString &area, const QString &name) {
    return QUrl(QStringLiteral("qrc:/Talvor/%1/%2.qml").arg(area, name));
}

void Navigation::push(const QUrl &page, const QVariantMap &properties) {
    emit pushRequested(page, properties);
}

void Navigation::replace(const QUrl &page, const QVariantMap &properties) {
    emit replaceRequested(page, properties);
}

void Navigation::clearAll(const QUrl &page, const QVariantMap &properties) {
    emit clearAllRequested(page, properties);
}

void Navigation::pop() {
    emit popRequested();
}
