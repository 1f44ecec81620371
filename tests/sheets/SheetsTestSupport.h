#pragma once

#include "Clock.h"
#include "EmulatorProcess.h"
#include "GoogleSheetApi.h"
#include "Network.h"
#include "NotificationManager.h"
#include "NotificationsProvider.h"
#include "Platform.h"
#include "Settings.h"
#include "SheetValues.h"
#include "SheetsConnection.h"
#include "TestSupport.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using talvor::test::awaitTask;
using talvor::test::LogCapture;

// One emulator per test, the app's settings pointed at it, and the static state of the stores
// forgotten before and after.
class SheetsTest : public ::testing::Test {
protected:
    using Emulator = talvor::test::EmulatorProcess;

    explicit SheetsTest(Emulator::Options options = {})
        : emu(options) {}

    void SetUp() override {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        ASSERT_TRUE(emu.start()) << emu.errorString().toStdString();
        useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    }

    // Idle keep-alive connections would hold up the emulator's shutdown.
    void TearDown() override { talvor::test::resetProcess(); }

    void useSettings(const QJsonObject &credentials, const QString &spreadsheetId) {
        talvor::test::useSettings(QJsonObject{{"spreadsheetId", spreadsheetId},
                                              {"serviceAccount", credentials},
                                              {"sheetsApiUrl", emu.baseUrl()}},
                                  dir.path());
    }

    // A connection of its own, as another device would have.
    std::shared_ptr<SheetsConnection> device() {
        auto made = SheetsConnection::fromSettings(Settings::current());
        EXPECT_TRUE(made.ok()) << made.error().toStdString();
        return made.ok() ? *made : nullptr;
    }

    template <typename T> static T wait(QCoro::Task<T> &&task) { return awaitTask(std::move(task)); }
    static void wait(QCoro::Task<> &&task) { awaitTask(std::move(task)); }

    // The worksheet's cells as the client reads them back.
    QList<QStringList> rowsOf(const QString &title) {
        QList<QStringList> rows;
        for (const QJsonValue &row : emu.sheetValues(title)) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells.append(SheetValues::cellText(cell));
            rows.append(cells);
        }
        return rows;
    }

    qint64 writes() const {
        return emu.requestCount("spreadsheets.batchUpdate") + emu.requestCount("values.update") +
               emu.requestCount("values.append") + emu.requestCount("values.batchUpdate") +
               emu.requestCount("values.clear") + emu.requestCount("values.batchClear");
    }

    QTemporaryDir dir;
    Emulator emu;
};

inline std::ostream &operator<<(std::ostream &out, const QString &text) {
    return out << text.toStdString();
}
inline std::ostream &operator<<(std::ostream &out, const QStringList &list) {
    return out << "[" << list.join("|").toStdString() << "]";
}
