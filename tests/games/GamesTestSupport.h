#pragma once

#include "Platform.h"
#include "Random.h"
#include "ScoreService.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQueue>

#include <gtest/gtest.h>

// Draws the values it is given, in order (then 0): a game's shuffle or pick chosen by the test.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(QList<quint32> values)
        : m_values(std::move(values)) {}
    quint32 bounded(quint32 bound) override {
        const quint32 value = m_values.isEmpty() ? 0 : m_values.takeFirst();
        return bound == 0 ? 0 : value % bound;
    }

private:
    QList<quint32> m_values;
};

// The session a login leaves: the user name and the current user record.
inline void signIn(const QJsonObject &record) {
    PreferencesStore &prefs = Platform::instance().preferences();
    prefs.setString(QStringLiteral("loggedInUser"), record.value(QStringLiteral("username")).toString());
    prefs.setString(QStringLiteral("currentUserData"),
                    QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

// A fresh process with the preferences in memory and the score keeper made ready; nobody signed in
// unless a test stores a user.
class GamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        Random::setForTesting(Random::seeded(2025));
        talvor::test::awaitTask(ScoreService::_instance().init());
    }
    void TearDown() override { talvor::test::resetProcess(); }

    static PreferencesStore &prefs() { return Platform::instance().preferences(); }
    static ScoreService &scores() { return ScoreService::_instance(); }
    static int storedScore() { return ScoreService::storedScore(prefs()); }
    static QStringList storedLevels() { return ScoreService::completedLevels(prefs()); }
};

inline std::ostream &operator<<(std::ostream &out, const QString &text) {
    return out << text.toStdString();
}
inline std::ostream &operator<<(std::ostream &out, const QStringList &list) {
    return out << "[" << list.join("|").toStdString() << "]";
}
