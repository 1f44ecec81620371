// The programme screens as a user opens them: the view and its state in a window, against the
// Sheets emulator on 127.0.0.1 with 0 and 50 ms of latency on every request. For each screen: the
// time from its creation to its list shown (the first frame drawn with the rows in it), the requests
// that took, and the resident memory after opening and leaving it 50 times. Then, with the emulator
// stopped (a hall without Wi-Fi), the time from opening each screen to its last good copy shown.
//
//   bench_screens [--opens N] [--quick]
//
// --quick: one latency, small data and few opens (a smoke run for the test suite).
#include "AppServices.h"
#include "EmulatorProcess.h"
#include "FontLoader.h"
#include "GoogleSheetApi.h"
#include "Network.h"
#include "NotificationsProvider.h"
#include "Platform.h"
#include "RecordListModel.h"
#include "ScreenId.h"
#include "ScreenState.h"
#include "Settings.h"
#include "TestSupport.h"
#include "UserProvider.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>

#include <cstdio>
#include <functional>
#include <tuple>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Resident memory once the allocator has handed back what is free: what is still held, not what
// the heap's fragments keep mapped.
double residentMiB() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void putRows(talvor::test::EmulatorProcess &emu, const QString &title, const QList<QStringList> &rows) {
    QJsonArray all;
    for (const QStringList &row : rows)
        all.append(QJsonArray::fromStringList(row));
    if (!emu.putSheet(title, all, std::max(1000, int(rows.size()) + 10), 26, true))
        std::fprintf(stderr, "could not fill %s\n", qPrintable(title));
}

QList<QStringList> events(int count) {
    QList<QStringList> rows{{"ID", "Name", "Description", "Type", "Time", "Day"}};
    const QStringList types{"general", "food", "transport", "workshop", "ceremony"};
    for (int i = 0; i < count; ++i) {
        // At 2,000 events all of them are on day 1: the worst day there can be.
        const QString day = count > 100 ? QStringLiteral("1") : QString::number(1 + i % 3);
        rows.append({QString::number(1756281600000 + i), QStringLiteral("Event %1").arg(i),
                     QStringLiteral("Description of event %1, in room %2.").arg(i).arg(i % 7),
                     types.at(i % 5),
                     QStringLiteral("%1:%2 - %1:59")
                         .arg(8 + i % 12, 2, 10, QLatin1Char('0'))
                         .arg(i % 60, 2, 10, QLatin1Char('0')),
                     day});
    }
    return rows;
}

QList<QStringList> notifications(int count) {
    QList<QStringList> rows{{"title", "message", "type", "id"}};
    const QStringList types{"System", "Reminder", "Event"};
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("Notification %1").arg(i), QStringLiteral("Message number %1.").arg(i),
                     types.at(i % 3), QString::number(10000 + i)});
    return rows;
}

QList<QStringList> feedback(int count) {
    QList<QStringList> rows{{"id", "message", "timestamp"}};
    for (int i = 0; i < count; ++i)
        rows.append({QString::number(i % 40), QStringLiteral("Feedback number %1 about the congress.").arg(i),
                     QStringLiteral("2025-08-27T10:%1:00.000").arg(i % 60, 2, 10, QLatin1Char('0'))});
    return rows;
}

QList<QStringList> ratings(int count) {
    QList<QStringList> rows{{"id", "event_id", "user_id", "stars", "comment", "timestamp"}};
    for (int i = 0; i < count; ++i)
        rows.append({QString::number(1756300000000 + i), QString::number(1756281600000 + i % 40),
                     QString::number(i), QString::number(1 + i % 5),
                     i % 4 == 0 ? QStringLiteral("Comment number %1 on the session.").arg(i) : QString(),
                     QStringLiteral("2025-08-27T12:%1:00.000").arg(i % 60, 2, 10, QLatin1Char('0'))});
    return rows;
}

QList<QStringList> complaints(int count) {
    QList<QStringList> rows{{"id", "message", "title", "type", "timestamp", "status"}};
    for (int i = 0; i < count; ++i)
        rows.append({QString::number(1756290000000 + i), QStringLiteral("Complaint number %1.").arg(i),
                     QStringLiteral("Complaint %1").arg(i), QStringLiteral("Other"),
                     QStringLiteral("2025-08-27T%1:00:00").arg(8 + i % 12, 2, 10, QLatin1Char('0')),
                     i % 2 ? QStringLiteral("finished") : QStringLiteral("ongoing")});
    return rows;
}

struct Opening {
    double msToList = -1; // creation to the first frame drawn with the list filled
    qint64 requests = 0;
};

// Opens the screen's view in `view`, waits for its list, leaves it.
Opening open(QQuickView &view, talvor::test::EmulatorProcess &emu, ScreenId::Id screen,
             const QVariantMap &arguments, const char *listName) {
    emu.resetCounters();
    Opening result;
    QElapsedTimer clock;
    clock.start();
    view.setInitialProperties(arguments);
    view.setSource(ScreenId::url(screen));
    auto *page = view.rootObject();
    if (!page) {
        std::fprintf(stderr, "%s did not load\n", qPrintable(ScreenId::name(screen)));
        return result;
    }
    auto *state = qobject_cast<ScreenState *>(page->property("screenState").value<QObject *>());
    auto *list = page->findChild<QQuickItem *>(QString::fromLatin1(listName));
    bool drawn = false;
    // The list counts as shown at the first frame drawn once the load is over and its rows are in.
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        if (!drawn && state && !state->loading() && list && list->property("count").toInt() > 0) {
            drawn = true;
            result.msToList = clock.nsecsElapsed() / 1e6;
        }
    });
    QElapsedTimer deadline;
    deadline.start();
    while (!drawn && deadline.elapsed() < 30000) {
        view.update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(connection);
    // Whatever the screen still does (the badge's read) finishes before it is left.
    while (state && state->loading() && deadline.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    result.requests = emu.requestCount();
    if (state)
        state->setShown(false);
    view.setSource(QUrl());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view.engine()->collectGarbage();
    view.engine()->trimComponentCache();
    return result;
}

void measure(QQuickView &view, talvor::test::EmulatorProcess &emu, const char *name, ScreenId::Id screen,
             const QVariantMap &arguments, const char *listName, int opens) {
    const Opening first = open(view, emu, screen, arguments, listName);
    const double before = residentMiB();
    double total = 0;
    for (int i = 0; i < opens; ++i)
        total += open(view, emu, screen, arguments, listName).msToList;
    const double after = residentMiB();
    std::printf(
        "  %-34s first %7.1f ms, then %7.1f ms on average, %lld requests; %5.1f MiB resident, %+5.1f MiB "
        "after %d opens\n",
        name, first.msToList, opens ? total / opens : 0.0, static_cast<long long>(first.requests), after,
        after - before, opens);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool quick = args.contains(QStringLiteral("--quick"));
    int opens = quick ? 2 : 50;
    if (const qsizetype at = args.indexOf(QStringLiteral("--opens")); at >= 0 && at + 1 < args.size())
        opens = std::max(0, args.at(at + 1).toInt());
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*.debug=false"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    FontLoader::loadAll();

    for (const int latency : quick ? QList<int>{0} : QList<int>{0, 50}) {
        talvor::test::resetProcess();
        talvor::test::EmulatorProcess emu;
        if (!emu.start()) {
            std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
            return 1;
        }
        talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                              {"serviceAccount", emu.serviceAccountJson()},
                                              {"sheetsApiUrl", emu.baseUrl()}});
        // An organiser: every control of every screen is drawn.
        Platform::instance().preferences().setString(
            QStringLiteral("currentUserData"), QStringLiteral(R"({"id":"1","role":"admin","name":"Amira"})"));
        talvor::test::awaitTask(AppServices::userProvider().loadCurrentUser());
        putRows(emu, "notifications", notifications(quick ? 20 : 500));
        putRows(emu, "feedback", feedback(quick ? 20 : 500));
        putRows(emu, "complaints", complaints(quick ? 20 : 500));
        putRows(emu, "ratings", ratings(quick ? 20 : 2000));
        talvor::test::awaitTask(GoogleSheetApi::init()); // the set-up of the process, once
        emu.setLatency(latency);

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(412, 915);
        view.show();

        std::printf("latency %d ms\n", latency);
        for (const int count : quick ? QList<int>{30} : QList<int>{30, 2000}) {
            putRows(emu, "schedule", events(count));
            const QByteArray name = QByteArrayLiteral("schedule, ") + QByteArray::number(count) + " events";
            measure(view, emu, name.constData(), ScreenId::SchedulePage, {}, "eventList", opens);
            // The event page of the day's first event, from the programme the schedule loaded.
            const QByteArray page = QByteArrayLiteral("event page, ") + QByteArray::number(count) + " events";
            measure(view, emu, page.constData(), ScreenId::EventPage,
                    {{QStringLiteral("eventId"), QStringLiteral("1756281600000")}}, "overlapList", opens);
        }
        measure(view, emu, quick ? "notifications, 20 rows" : "notifications, 500 rows",
                ScreenId::NotificationsWidget, {{QStringLiteral("role"), QStringLiteral("admin")}},
                "notificationList", opens);
        measure(view, emu, quick ? "Inbox, 20 + 20" : "Inbox, 500 feedback + 500 complaints",
                ScreenId::InboxScreen, {}, "feedbackList", opens);
        measure(view, emu, quick ? "Inbox ratings, 20 ratings" : "Inbox ratings, 2000 ratings", ScreenId::InboxScreen,
                {{QStringLiteral("part"), QStringLiteral("ratings")}}, "ratingList", opens);
        Network::manager().clearConnectionCache();
        if (latency != 0)
            continue;
        // The congress hall's Wi-Fi gone (the emulator stopped): each screen opens from what it read
        // last, shown above (the time to the list, with the offline line).
        putRows(emu, "schedule", events(30));
        for (const auto &[screen, arguments, list] :
             {std::tuple{ScreenId::SchedulePage, QVariantMap{}, "eventList"},
              std::tuple{ScreenId::NotificationsWidget, QVariantMap{{QStringLiteral("role"), QStringLiteral("admin")}},
                         "notificationList"},
              std::tuple{ScreenId::InboxScreen, QVariantMap{}, "feedbackList"}})
            open(view, emu, screen, arguments, list);
        emu.stop();
        std::printf("offline (the emulator stopped), from the last good copy\n");
        measure(view, emu, "schedule, 30 events", ScreenId::SchedulePage, {}, "eventList", std::min(opens, 5));
        measure(view, emu, "notifications", ScreenId::NotificationsWidget,
                {{QStringLiteral("role"), QStringLiteral("admin")}}, "notificationList", std::min(opens, 5));
        measure(view, emu, "Inbox", ScreenId::InboxScreen, {}, "feedbackList", std::min(opens, 5));
    }
    talvor::test::resetProcess();
    return 0;
}
