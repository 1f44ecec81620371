// The pieces every screen is built from: the record list model, the dialog channel, the form
// state and the one reset of process-wide state.
#include "Clock.h"
#include "DisplayText.h"
#include "Logging.h"
#include "FormState.h"
#include "Overlay.h"
#include "ProcessState.h"
#include "RecordListModel.h"
#include "ScreenState.h"
#include "SharedRun.h"
#include "TestSupport.h"
#include "Timings.h"

#include <QAbstractItemModelTester>
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QVariantMap row(const QString &id, const QString &name) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

using talvor::test::awaitTask;

struct Update {
    const char *name;
    QString keyRole;
    QList<QVariantMap> before;
    QList<QVariantMap> after;
    // Rows of `before` (by position) whose delegates must survive, with where they end up.
    QList<std::pair<int, int>> kept;
};

void PrintTo(const Update &u, std::ostream *os) {
    *os << u.name;
}

class ModelUpdates : public ::testing::TestWithParam<Update> {};

// Every update goes through Qt's model checker; the rows that stayed keep their index (a delegate
// is not rebuilt), and the model ends with exactly the new rows.
TEST_P(ModelUpdates, ChangeOnlyWhatChanged) {
    const Update &u = GetParam();
    RecordListModel model({QStringLiteral("id"), QStringLiteral("name")}, u.keyRole);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRecords(u.before);
    QList<QPersistentModelIndex> persistent;
    for (const auto &[from, to] : u.kept)
        persistent.append(QPersistentModelIndex(model.index(from)));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setRecords(u.after);
    EXPECT_EQ(model.records(), u.after);
    EXPECT_EQ(resets.size(), 0);
    for (qsizetype i = 0; i < u.kept.size(); ++i) {
        ASSERT_TRUE(persistent[i].isValid()) << "row " << u.kept[i].first << " was rebuilt";
        EXPECT_EQ(persistent[i].row(), u.kept[i].second);
    }
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(model.data(model.index(r), Qt::UserRole + 2).toString(),
                  u.after[r].value("name").toString());
}

INSTANTIATE_TEST_SUITE_P(
    RecordListModel, ModelUpdates,
    ::testing::Values(
        Update{"Unchanged",
               "id",
               {row("1", "a"), row("2", "b")},
               {row("1", "a"), row("2", "b")},
               {{0, 0}, {1, 1}}},
        Update{"AddedAtTheTop",
               "id",
               {row("1", "a"), row("2", "b")},
               {row("3", "c"), row("1", "a"), row("2", "b")},
               {{0, 1}, {1, 2}}},
        Update{"RemovedInTheMiddle",
               "id",
               {row("1", "a"), row("2", "b"), row("3", "c")},
               {row("1", "a"), row("3", "c")},
               {{0, 0}, {2, 1}}},
        Update{"TextChangedInPlace",
               "id",
               {row("1", "a"), row("2", "b")},
               {row("1", "a"), row("2", "B")},
               {{0, 0}, {1, 1}}},
        Update{"Moved",
               "id",
               {row("1", "a"), row("2", "b"), row("3", "c")},
               {row("3", "c"), row("1", "a"), row("2", "b")},
               {{0, 1}, {1, 2}, {2, 0}}},
        Update{"EmptiedAndRefilled", "id", {row("1", "a")}, {}, {}},
        Update{"FromNothing", "id", {}, {row("1", "a"), row("2", "b")}, {}},
        Update{"DuplicateKeysByPosition",
               "id",
               {row("1", "a"), row("1", "b")},
               {row("1", "a"), row("1", "x"), row("1", "b")},
               {{0, 0}}},
        Update{"NoKeyAppended", "", {row("1", "a")}, {row("1", "a"), row("2", "b")}, {{0, 0}}},
        Update{
            "NoKeyTruncated", "", {row("1", "a"), row("2", "b"), row("3", "c")}, {row("1", "a")}, {{0, 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordListModelRoles, KeysAreRolesAndTheWholeMapIsRecord) {
    RecordListModel model;
    model.setRecords({row("7", "Opening")});
    const QHash<int, QByteArray> roles = model.roleNames();
    EXPECT_EQ(roles.value(Qt::UserRole), "record");
    EXPECT_TRUE(roles.values().contains("id"));
    EXPECT_TRUE(roles.values().contains("name"));
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole).toMap(), row("7", "Opening"));
    EXPECT_EQ(model.get(0), row("7", "Opening"));
    EXPECT_TRUE(model.get(5).isEmpty());
}

// A question is answered through the channel, in whichever way the dialog was closed.
TEST(OverlayQuestions, TheAnswerComesBackToWhoAsked) {
    Overlay *overlay = Overlay::instance();
    for (const Overlay::Answer given :
         {Overlay::Answer::Accepted, Overlay::Answer::Rejected, Overlay::Answer::Dismissed}) {
        QVariantMap seen;
        auto connection =
            QObject::connect(overlay, &Overlay::dialogRequested,
                             [&](int request, Overlay::Dialog kind, const QVariantMap &data) {
                                 EXPECT_EQ(kind, Overlay::Dialog::Question);
                                 seen = data;
                                 QTimer::singleShot(10, [=] { Overlay::instance()->answer(request, given); });
                             });
        const Overlay::Answer answer =
            awaitTask(Overlay::ask(QStringLiteral("Delete Feedback"), QStringLiteral("Are you sure?")));
        QObject::disconnect(connection);
        EXPECT_EQ(answer, given);
        EXPECT_EQ(seen.value("title"), "Delete Feedback");
        EXPECT_EQ(seen.value("text"), "Are you sure?");
    }
    EXPECT_EQ(overlay->pendingDialogs(), 0);

    // Answered before the asker even waited (a listener answering at once), and a fresh process
    // state dismissing a question nobody answered.
    auto now = QObject::connect(overlay, &Overlay::dialogRequested,
                                [](int request, Overlay::Dialog, const QVariantMap &) {
                                    Overlay::instance()->answer(request, Overlay::Answer::Accepted);
                                });
    EXPECT_TRUE(awaitTask(Overlay::confirm(QStringLiteral("t"), QStringLiteral("x"))));
    QObject::disconnect(now);
    QTimer::singleShot(10, [] { ProcessState::resetAll(); });
    EXPECT_FALSE(awaitTask(Overlay::confirm(QStringLiteral("t"), QStringLiteral("x"))));
}

class SampleForm : public FormState {
public:
    QString text;
    int submissions = 0;
    QCoro::Task<> submit() override {
        ++submissions;
        setSubmitting(true);
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        setSubmitting(false);
        close();
    }

protected:
    void aboutToOpen() override { text.clear(); }
};

// While a submission runs a second one cannot start (a double tap adds nothing twice).
TEST(Forms, OneSubmissionAtATime) {
    SampleForm form;
    form.text = QStringLiteral("left over");
    form._open();
    EXPECT_TRUE(form.isOpen());
    EXPECT_TRUE(form.text.isEmpty());
    form._submit();
    form._submit();
    EXPECT_TRUE(form.submitting());
    QTRY_VERIFY(!form.isOpen());
    EXPECT_EQ(form.submissions, 1);
}

// Callers that ask while a run is going get its result; the next caller starts a new run.
TEST(SharedRuns, CallersWhileRunningShareOneRun) {
    SharedRun<int> shared;
    int runs = 0;
    auto start = [&runs]() -> QCoro::Task<int> {
        const int mine = ++runs;
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        co_return mine;
    };
    auto both = [&]() -> QCoro::Task<int> {
        auto a = shared.run(start);
        auto b = shared.run(start);
        co_return (co_await a) * 10 + (co_await b);
    };
    EXPECT_EQ(awaitTask(both()), 11);
    EXPECT_EQ(awaitTask(shared.run(start)), 2);
}

// One call forgets every process-wide state; every owner has registered its reset.
TEST(ProcessStates, OneResetForgetsThemAll) {
    Timings changed;
    changed.gateWait = std::chrono::milliseconds(1);
    Timings::set(changed);
    Clock::standAtForTesting(QDateTime(QDate(2001, 1, 1), QTime(9, 0)));
    ProcessState::resetAll();
    EXPECT_EQ(Timings::current().gateWait, std::chrono::milliseconds(3000));
    EXPECT_GT(Clock::now().date().year(), 2001);
    const QStringList names = ProcessState::names();
    for (const char *owner : {"clock", "timings", "settings", "overlay", "network connections"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(owner))) << owner;
}

} // namespace

// Text from outside on screen: no direction control from the data reorders what is drawn, and a
// megabyte is never handed to a list's card.
TEST(DisplayTexts, DirectionControlsGoAndLongTextsAreCut) {
    const QString rlo = QStringLiteral("\u202Elive\u202C");
    EXPECT_EQ(DisplayText::isolated(rlo), "live"); // drawn as typed: "live", never "evil" reversed
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("Amira Ben Salah"), QStringLiteral("Amira Ben Salah")},
        {QStringLiteral("\u2067\u0644\u064A\u0644\u0649\u2069 2025"), QStringLiteral("\u0644\u064A\u0644\u0649 2025")},
        {QStringLiteral("a\u202Ab\u202Bc\u202Dd\u2066e\u2068f"), QStringLiteral("abcdef")},
        {QStringLiteral("\u200Fmark stays"), QStringLiteral("\u200Fmark stays")}, // a mark reorders nothing
    };
    for (const auto &c : cases)
        EXPECT_EQ(DisplayText::isolated(c.in), c.out) << c.in.toStdString();

    const QString megabyte(1024 * 1024, QLatin1Char('x'));
    const QString cut = DisplayText::brief(megabyte);
    EXPECT_EQ(cut.size(), DisplayText::listLimit);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_EQ(DisplayText::whole(megabyte).size(), DisplayText::wholeLimit);
    EXPECT_EQ(DisplayText::brief(QString(2000, QLatin1Char('y'))).size(), 2000); // at the limit: whole
    // Never half a character: an emoji (a surrogate pair) across the cut goes whole.
    const QString emoji = QString(1998, QLatin1Char('z')) + QStringLiteral("\U0001F600\U0001F600");
    const QString emojiCut = DisplayText::brief(emoji);
    EXPECT_FALSE(emojiCut.at(emojiCut.size() - 2).isHighSurrogate());
}

// Values from outside in a log line: no terminal escape, line break or direction control is written raw.
TEST(LogLines, ControlCharactersAreEscaped) {
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("Coffee break"), QStringLiteral("Coffee break")},
        {QStringLiteral("\x1b[2J\x1b[31mred"), QStringLiteral("\\x1b[2J\\x1b[31mred")},
        {QStringLiteral("one\ntwo\r\tthree"), QStringLiteral("one\\ntwo\\r\\tthree")},
        {QStringLiteral("\u202Elive"), QStringLiteral("\\u202elive")},
        {QStringLiteral("c1\u009b"), QStringLiteral("c1\\x9b")},
        {QStringLiteral("⚠️ Cannot delete"), QStringLiteral("⚠️ Cannot delete")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Logging::escaped(c.in), c.out) << c.out.toStdString();
}
