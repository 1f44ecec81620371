#pragma once

#include "Clock.h"
#include "EmulatorProcess.h"
#include "GoogleSheetApi.h"
#include "LogCapture.h"
#include "Network.h"
#include "NotificationManager.h"
#include "NotificationsProvider.h"
#include "Platform.h"
#include "Settings.h"
#include "SheetValues.h"
#include "SheetsConnection.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs the event loop until the task completes (QCoro::waitFor needs default-constructible values).
template <typename T> T awaitTask(QCoro::Task<T> &&task) {
    std::optional<T> out;
    QCoro::waitFor([](QCoro::Task<T> t, std::optional<T> *o) -> QCoro::Task<> {
        o->emplace(co_await t);
    }(std::move(task), &out));
    return std::move(*out);
}
inline void awaitTask(QCoro::Task<> &&task) {
    QCoro::waitFor(std::move(task));
}

// One emulator per test, the app's settings pointed at it, and the static state of the stores
// forgotten before and after.
class SheetsTest : public ::testing::Test {
protected:
    using Emulator = talvor::test::EmulatorProcess;

    explicit SheetsTest(Emulator::Options options = {})
        : emu(options) {}

    void SetUp() override {
        resetState();
        SheetsOptions &options = SheetsOptions::defaults();
        options = SheetsOptions();
        options.transferTimeoutMs = 20000; // generous under sanitizers on a busy machine
        options.backoffBase = std::chrono::milliseconds(5);
        options.backoffMax = std::chrono::milliseconds(50);
        options.maxRetries = 3;
        ASSERT_TRUE(emu.start()) << emu.errorString().toStdString();
        writeSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    }

    void TearDown() override {
        // Idle keep-alive connections would hold up the emulator's shutdown.
        Network::manager().clearConnectionCache();
        resetState();
        Clock::reset();
        SheetsOptions::defaults() = SheetsOptions();
        qunsetenv("TALVOR_CONFIG");
        Settings::reload();
    }

    static void resetState() {
        GoogleSheetApi::resetForTesting();
        NotificationsProvider::resetForTesting();
        NotificationManager::resetForTesting();
        Platform::instance().useFakes();
    }

    void writeSettings(const QJsonObject &credentials, const QString &spreadsheetId) {
        const QJsonObject settings{{"spreadsheetId", spreadsheetId},
                                   {"serviceAccount", credentials},
                                   {"sheetsApiUrl", emu.baseUrl()}};
        QFile file(dir.filePath("settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(settings).toJson());
        file.close();
        qputenv("TALVOR_CONFIG", file.fileName().toLocal8Bit());
        Settings::reload();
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
