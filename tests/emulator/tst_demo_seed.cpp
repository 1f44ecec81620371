// The demo congress of demo/seed.json, as the app will find it.
#include "ApiClient.h"

#include <QSet>

using talvor::test::EmulatorProcess;

namespace {

QJsonArray header(const QJsonArray &rows) {
    return rows.isEmpty() ? QJsonArray() : rows.first().toArray();
}

TEST(DemoSeed, HoldsARealisticCongress) {
    EmulatorProcess::Options o;
    o.seedFile = EmulatorProcess::demoSeedFile();
    EmulatorProcess emu(o);
    START_EMULATOR(emu);
    EXPECT_EQ(emu.sheetTitles(),
              (QStringList{"users", "schedule", "guide", "notifications", "feedback", "complaints", "game",
                           "ratings"}));

    const QJsonArray schedule = emu.sheetValues("schedule");
    EXPECT_EQ(header(schedule), (QJsonArray{"ID", "Name", "Description", "Type", "Time", "Day"}));
    EXPECT_GE(schedule.size() - 1, 25);
    QSet<QString> types, days;
    for (qsizetype i = 1; i < schedule.size(); ++i) {
        const QJsonArray e = schedule[i].toArray();
        ASSERT_EQ(e.size(), 6) << "event row " << i + 1;
        types.insert(e[3].toString());
        days.insert(QString::number(e[5].toInt()));
    }
    EXPECT_EQ(types, (QSet<QString>{"general", "food", "transport", "workshop", "ceremony"}));
    EXPECT_EQ(days, (QSet<QString>{"1", "2", "3"}));

    const QJsonArray guide = emu.sheetValues("guide");
    EXPECT_EQ(header(guide), (QJsonArray{"id", "category", "title", "description"}));
    QSet<QString> categories;
    for (qsizetype i = 1; i < guide.size(); ++i)
        categories.insert(guide[i].toArray().at(1).toString());
    EXPECT_GE(categories.size(), 4);
    for (const QString &c : categories)
        EXPECT_NE(c.toLower(), "emergency numbers"); // the app seeds those itself

    const QJsonArray notifications = emu.sheetValues("notifications");
    EXPECT_EQ(header(notifications), (QJsonArray{"title", "message", "type", "id", "send_at"}));
    EXPECT_GE(notifications.size(), 3);

    // The Inbox shows every case: two feedbacks of one sender, an anonymous one, complaints in both
    // states.
    const QJsonArray feedback = emu.sheetValues("feedback");
    EXPECT_EQ(header(feedback), (QJsonArray{"id", "message", "timestamp"}));
    QStringList senders;
    for (qsizetype i = 1; i < feedback.size(); ++i)
        senders.append(feedback[i].toArray().at(0).toVariant().toString());
    EXPECT_GE(senders.count("anonymous"), 1);
    EXPECT_TRUE(std::any_of(senders.cbegin(), senders.cend(),
                            [&](const QString &s) { return s != "anonymous" && senders.count(s) >= 2; }));
    const QJsonArray complaints = emu.sheetValues("complaints");
    EXPECT_EQ(header(complaints), (QJsonArray{"id", "message", "title", "type", "timestamp", "status"}));
    QSet<QString> states;
    for (qsizetype i = 1; i < complaints.size(); ++i)
        states.insert(complaints[i].toArray().at(5).toString());
    EXPECT_EQ(states, (QSet<QString>{"ongoing", "finished"}));
    EXPECT_EQ(emu.sheetValues("game"), (QJsonArray{QJsonArray{"id", "username", "score", "date_of_update"}}));
}

TEST(DemoSeed, DirectoryHasOneAdminAndTheDocumentedLogins) {
    EmulatorProcess::Options o;
    o.seedFile = EmulatorProcess::demoSeedFile();
    EmulatorProcess emu(o);
    START_EMULATOR(emu);
    const QUrl url(emu.directoryUrl("users"));
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.query(), "gid=0&single=true&output=csv");
    httplib::Client http("127.0.0.1", emu.port());
    http.set_follow_location(true);
    auto r = http.Get((url.path() + "?" + url.query()).toStdString());
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    const QStringList lines = QString::fromStdString(r->body).split("\r\n");
    EXPECT_EQ(lines.first(), "id,username,password,role,name,lastname,Country,Branch,sex");
    int admins = 0;
    QStringList logins;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(',');
        ASSERT_EQ(cells.size(), 9) << lines[i].toStdString();
        admins += cells[3] == "admin";
        logins << cells[1] + "/" + cells[2];
    }
    EXPECT_EQ(admins, 1);
    EXPECT_TRUE(logins.contains("admin/talvor-admin"));
    EXPECT_TRUE(logins.contains("leila/leila2025"));
    EXPECT_GE(logins.size(), 4);
}

} // namespace
