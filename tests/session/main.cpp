#include "Network.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // Test discovery runs the binary without the test environment; a window needs a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*=true"));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // While the application still runs: the manager's HTTP thread then cleans up after replies
    // that were given up on, which it cannot do from the application's destructor.
    Network::shutdown();
    return result;
}
