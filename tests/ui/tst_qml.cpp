#include "FontLoader.h"
#include "Language.h"
#include "TestSupport.h"
#include "UiTestHooks.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

// The QML tests run against the app's own module, with the device's services replaced by fakes.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        talvor::test::resetProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        FontLoader::loadAll();
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // As in the app: a language chosen shows at once.
        QObject::connect(&Language::instance(), &Language::changed, engine, &QQmlEngine::retranslate);
        engine->rootContext()->setContextProperty(QStringLiteral("UiTest"), new UiTestHooks(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_qml.moc"
