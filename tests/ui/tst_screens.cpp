#include "Platform.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>

#include <gtest/gtest.h>

// Every QML file of the app compiles and its types resolve.
TEST(QmlFiles, EveryFileCompiles) {
    Platform::instance().useFakes();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    int files = 0;
    QDirIterator it(QStringLiteral(":/Talvor"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readLine().startsWith("pragma Singleton"))
            continue;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path));
        EXPECT_FALSE(component.isError())
            << path.toStdString() << ": " << component.errorString().toStdString();
        ++files;
    }
    EXPECT_GT(files, 10);
}
