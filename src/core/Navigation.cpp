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

void Navigation::push(ScreenId::Id screen, const QVariantMap &arguments) {
    emit pushRequested(screen, ScreenId::url(screen), arguments);
}

void Navigation::replace(ScreenId::Id screen, const QVariantMap &arguments) {
    emit replaceRequested(screen, ScreenId::url(screen), arguments);
}

void Navigation::clearAll(ScreenId::Id screen, const QVariantMap &arguments) {
    emit clearAllRequested(screen, ScreenId::url(screen), arguments);
}

void Navigation::pop() {
    emit popRequested();
}
