// The one main of the GoogleTest programs (talvor_add_gtest() adds it to each).
#include <QGuiApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

// Tests of the app have the app's core on their include path; the emulator's tests have not.
#if __has_include("Network.h")
#include "Network.h"
#define TALVOR_TEST_HAS_APP 1
#endif

int main(int argc, char **argv) {
    // Test discovery runs the binary without the test environment; a window needs a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // What the app logs is part of what tests check, whatever the machine's logging rules say.
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*=true"));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef TALVOR_TEST_HAS_APP
    // While the application still runs: the manager's HTTP thread then cleans up after replies
    // that were given up on, which it cannot do from the application's destructor.
    Network::shutdown();
#endif
    return result;
}
