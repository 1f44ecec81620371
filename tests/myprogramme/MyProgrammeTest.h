#pragma once

#include "Clock.h"
#include "CongressTime.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "ProgrammeModel.h"
#include "TestSupport.h"

#include <QCoroTimer>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>

namespace myprog {

using namespace std::chrono_literals;

// An event record as a schedule load gives it.
inline QVariantMap event(const QString &id, const QString &name, const QString &day, const QString &time,
                         const QString &description = {}, const QString &type = QStringLiteral("general")) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("type"), type},
            {QStringLiteral("time"), time},
            {QStringLiteral("day"), day}};
}

// A moment in Tunis.
inline QDateTime tunis(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, 8, day), QTime(hour, minute), QTimeZone(QByteArrayLiteral("Africa/Tunis")));
}
inline qint64 tunisMs(int day, int hour, int minute = 0) {
    return tunis(day, hour, minute).toMSecsSinceEpoch();
}

inline FakeLocalNotifications &notifications() {
    return static_cast<FakeLocalNotifications &>(Platform::instance().notifications());
}
inline PreferencesStore &store() {
    return Platform::instance().preferences();
}

inline void spin(std::chrono::milliseconds time = 0ms) {
    talvor::test::awaitTask(QCoro::sleepFor(time));
}

// A fresh process whose clock stands at a moment of the congress.
class MyProgrammeTest : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        Clock::standAtForTesting(tunis(26, 12));
    }
    void TearDown() override { talvor::test::resetProcess(); }

    // The programme of a small congress day: two talks that overlap, a break, a talk without an end.
    static QList<QVariantMap> smallDay() {
        return {event("a", "Opening Ceremony", "1", "09:00 - 10:00"),
                event("b", "Keynote", "1", "09:30 - 10:30"),
                event("c", "Coffee break", "1", "10:30 - 11:00", "Mint tea", "food"),
                event("d", "Workshop", "1", "11:00"), event("e", "Lunch", "2", "12:00 - 13:00", "", "food")};
    }
    ProgrammeModel &model() { return ProgrammeModel::instance(); }
};

} // namespace myprog
