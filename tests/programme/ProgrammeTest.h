#pragma once

#include "../sheets/SheetsTestSupport.h"

#include "AppServices.h"
#include "Navigation.h"
#include "Overlay.h"
#include "OverlayRecorder.h"
#include "ScreenId.h"
#include "UserProvider.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

// One emulator per test, the app pointed at it, and a signed-in user of the role asked for.
class ProgrammeTest : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        if (HasFatalFailure())
            return;
        Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(14, 5, 9, 123)); });
    }

    // The record the session service keeps, loaded by the root's UserProvider. Without a value,
    // the key is left out.
    void signIn(const QVariantMap &record) {
        PreferencesStore &prefs = Platform::instance().preferences();
        prefs.setString(QStringLiteral("loggedInUser"), QStringLiteral("amira"));
        prefs.setString(QStringLiteral("currentUserData"),
                        QString::fromUtf8(QJsonDocument::fromVariant(record).toJson(QJsonDocument::Compact)));
        wait(AppServices::userProvider().loadCurrentUser());
    }
    void signInAs(const QString &role) {
        signIn({{"id", "7"},
                {"username", "amira"},
                {"role", role},
                {"name", "Amira"},
                {"lastname", "Ben Salah"},
                {"Country", "Tunisia"},
                {"Branch", "IT"},
                {"sex", "F"}});
    }

    // Rows as a person would type them into the worksheet.
    void put(const QString &title, const QList<QStringList> &rows) {
        QJsonArray all;
        for (const QStringList &row : rows)
            all.append(QJsonArray::fromStringList(row));
        ASSERT_TRUE(emu.putSheet(title, all, 1000, 26, true));
    }

    PreferencesStore &prefs() { return Platform::instance().preferences(); }

    // Runs the event loop until `done` holds (or fails the test after `ms`).
    static bool eventually(const std::function<bool()> &done, int ms = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QTest::qWait(5);
        return done();
    }
};
