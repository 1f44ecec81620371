// Time per operation of the participant's own programme, with a programme of 2,000 events over the
// three days, all of them starred: the goals are search results within 10 ms of a keystroke, the
// overlap and reminder plans within 20 ms of a load, and the export within 100 ms.
#include "Clock.h"
#include "ICalendar.h"
#include "Platform.h"
#include "ProgrammeModel.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QList<QVariantMap> programme(int count) {
    static const QStringList words{"Workshop", "Keynote",  "Panel",         "Poster",   "Café",
                                   "Société",  "Données",  "Mediterranean", "Research", "Lunch",
                                   "Shuttle",  "Écologie", "Cities"};
    static const QStringList types{"general", "food", "transport", "workshop", "ceremony"};
    QList<QVariantMap> events;
    for (int i = 0; i < count; ++i) {
        const int start = 8 * 60 + (i * 7) % (12 * 60);
        const int length = 15 + (i * 13) % 120;
        const QString time =
            i % 10 == 0 ? QStringLiteral("%1:%2").arg(start / 60).arg(start % 60, 2, 10, QLatin1Char('0'))
                        : QStringLiteral("%1:%2 - %3:%4")
                              .arg(start / 60, 2, 10, QLatin1Char('0'))
                              .arg(start % 60, 2, 10, QLatin1Char('0'))
                              .arg(std::min(23, (start + length) / 60), 2, 10, QLatin1Char('0'))
                              .arg((start + length) % 60, 2, 10, QLatin1Char('0'));
        events.append(
            {{"id", QString::number(1756281600000 + i)},
             {"name", QStringLiteral("%1 %2: %3")
                          .arg(words[i % words.size()])
                          .arg(i)
                          .arg(words[(i / 3) % words.size()])},
             {"description", QStringLiteral("Talk %1 on %2, room %3; bring questions, notes and a laptop.")
                                 .arg(i)
                                 .arg(words[(i / 7) % words.size()])
                                 .arg(i % 12)},
             {"type", types[i % types.size()]},
             {"time", time},
             {"day", QString::number(1 + i % 3)}});
    }
    return events;
}

struct Figure {
    double median = 0;
    double worst = 0;
};

Figure time(int repeats, const std::function<void()> &run) {
    QList<double> ms;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.last()};
}

// A goal of 0: measured, no goal set.
void report(const char *what, const Figure &figure, double goal) {
    std::printf("%-44s median %8.2f ms   worst %8.2f ms", what, figure.median, figure.worst);
    if (goal > 0)
        std::printf("   goal %5.0f ms%s", goal, figure.median <= goal ? "" : "   OVER");
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*=false"));
    int count = 2000;
    int repeats = 25;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--events"))
            count = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--repeats"))
            repeats = std::max(1, args[i + 1].toInt());
    }
    talvor::test::resetProcess();
    Clock::standAtForTesting(QDateTime(QDate(2025, 8, 26), QTime(12, 0), CongressTime::zone()));
    const QList<QVariantMap> events = programme(count);
    // Every event starred on an earlier day.
    QStringList ids;
    for (const QVariantMap &event : events)
        ids.append(event.value("id").toString());
    Platform::instance().preferences().setStringList(ProgrammeModel::favouritesKey, ids);
    ProgrammeModel &model = ProgrammeModel::instance();
    model.setEvents(events);
    std::printf("%d events, %lld starred, %lld overlapping, %lld reminders planned\n", count,
                qlonglong(model.favourites().size()),
                qlonglong(model.programme().overlapping(model.favouriteSet()).size()),
                qlonglong(model.reminders().pending().size()));

    // A load: the programme, its search index, change detection, overlaps and reminders, as the
    // schedule hands every load over.
    report("load (programme, index, changes, plans)", time(repeats, [&] { model.setEvents(events); }), 20);
    // The first load of a process: nothing of an earlier load to take again.
    report("  the first load after start-up",
           time(repeats,
                [&] {
                    ProgrammeModel::resetForTesting();
                    ProgrammeModel::instance().setEvents(events);
                }),
           20);
    ProgrammeModel &again = ProgrammeModel::instance();
    report("  programme: intervals in congress time", time(repeats, [&] { Programme fresh(events); }), 20);
    const Programme built(events);
    report("  search index", time(repeats, [&] { SearchIndex index(built); }), 20);
    report("  overlap plan", time(repeats, [&] { built.overlapping(again.favouriteSet()); }), 20);
    report(
        "  reminder plan",
        time(repeats,
             [&] { ReminderPlan::plan(built, again.favouriteSet(), 10, Clock::nowMSecsSinceEpoch(), {}); }),
        20);

    // Typing "Données works" one letter at a time: each keystroke searches again.
    const QString typed = QStringLiteral("Données works");
    Figure keystroke;
    for (qsizetype n = 1; n <= typed.size(); ++n) {
        const QString query = typed.left(n);
        const Figure one = time(repeats, [&] { again.search(query); });
        keystroke.median = std::max(keystroke.median, one.median);
        keystroke.worst = std::max(keystroke.worst, one.worst);
    }
    report("search per keystroke (slowest prefix)", keystroke, 10);

    const QString last = events.last().value("id").toString();
    // Each is written to the store at once (with an in-memory store here: the copy of the whole store).
    report("unstar and star one, the others starred",
           time(repeats,
                [&] {
                    again.setFavourite(last, false);
                    again.setFavourite(last, true);
                }),
           0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("programme.ics"));
    report("export of every event to a file", time(repeats, [&] { again.exportCalendar(path); }), 100);
    std::printf("calendar size: %lld bytes\n", qlonglong(again.calendar(again.exportSelection()).size()));
    talvor::test::resetProcess();
    return 0;
}
