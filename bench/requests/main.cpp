// Requests and wall time per init, per getEvents, per append and per poll tick, against the Sheets
// emulator on 127.0.0.1, without and with 50 ms of latency on every request.
#include "Clock.h"
#include "EmulatorProcess.h"
#include "GameScreenState.h"
#include "GoogleSheetApi.h"
#include "MainMenuScreenState.h"
#include "Network.h"
#include "NotificationManager.h"
#include "NotificationsProvider.h"
#include "Platform.h"
#include "ScoreService.h"
#include "Settings.h"
#include "SettingsCheck.h"
#include "TestSupport.h"
#include "TunisiaGuidePageState.h"

#include "AppServices.h"
#include "InboxScreenState.h"
#include "NotificationsWidgetState.h"
#include "Overlay.h"
#include "ProfileScreenState.h"
#include "SchedulePageState.h"
#include "UserProvider.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

template <typename T> T await(QCoro::Task<T> &&task) {
    return talvor::test::awaitTask(std::move(task));
}

struct Measure {
    double requests = 0;
    double tokens = 0;
    double ms = 0;
};

Measure measure(talvor::test::EmulatorProcess &emu, int iterations, const std::function<void()> &before,
                const std::function<bool()> &operation) {
    Measure total;
    for (int i = 0; i < iterations; ++i) {
        before();
        emu.resetCounters();
        QElapsedTimer timer;
        timer.start();
        if (!operation())
            std::fprintf(stderr, "operation failed\n");
        total.ms += timer.nsecsElapsed() / 1e6;
        total.requests += emu.requestCount();
        total.tokens += emu.requestCount("token");
    }
    return {total.requests / iterations, total.tokens / iterations, total.ms / iterations};
}

void useEmulator(const talvor::test::EmulatorProcess &emu) {
    talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                          {"serviceAccount", emu.serviceAccountJson()},
                                          {"sheetsApiUrl", emu.baseUrl()}});
}

void row(const char *name, const Measure &m) {
    std::printf("  %-38s %6.1f requests (%4.1f token) %9.1f ms\n", name, m.requests, m.tokens, m.ms);
    std::fflush(stdout);
}

// The guide page's requests: its load, adding an item, deleting one, and the seeding pass on an empty
// guide worksheet (after init, which the measures leave out).
int guideOperations(int iterations) {
    for (const int latency : {0, 50}) {
        talvor::test::EmulatorProcess emu;
        if (!emu.start()) {
            std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
            return 1;
        }
        useEmulator(emu);
        GoogleSheetApi::resetForTesting();
        await(GoogleSheetApi::init());
        emu.setLatency(latency);
        std::printf("guide, latency %d ms, %d iterations\n", latency, iterations);

        // The first visit of an empty guide: five appends, one after another, then the reload.
        const Measure seeding = measure(
            emu, 1, [] {},
            [] {
                TunisiaGuidePageState page(static_cast<UserProvider *>(nullptr));
                talvor::test::awaitTask(page.loadGuideItems());
                return page.guideItems().size() == 5;
            });
        row("guide seeding pass (empty worksheet)", seeding);
        const Measure load = measure(
            emu, iterations, [] {},
            [] {
                TunisiaGuidePageState page(static_cast<UserProvider *>(nullptr));
                talvor::test::awaitTask(page.loadGuideItems());
                return !page.guideItems().isEmpty();
            });
        row("guide load (after init)", load);
        // Adding and editing are the organisers'.
        Platform::instance().preferences().setString(
            QStringLiteral("currentUserData"), QStringLiteral(R"({"id":"1","username":"admin","role":"admin"})"));
        await(AppServices::userProvider().loadCurrentUser());
        TunisiaGuidePageState page(&AppServices::userProvider());
        talvor::test::awaitTask(page.loadGuideItems());
        const Measure add = measure(
            emu, iterations, [&] { page.addForm()->_open(); },
            [&] {
                page.addForm()->setTitle("Bench");
                page.addForm()->setDescription("A tip");
                talvor::test::awaitTask(page.addForm()->submit());
                return !page.addForm()->isOpen();
            });
        row("guide add item (append + reload)", add);
        int edits = 0;
        const Measure edit = measure(
            emu, iterations,
            [&] { page._showEditGuideItemDialog(page.guideItems().first().value("id").toString()); },
            [&] {
                page.addForm()->setDescription(QStringLiteral("Edited %1").arg(++edits));
                talvor::test::awaitTask(page.addForm()->submit());
                return !page.addForm()->isOpen();
            });
        row("guide edit item in place (+ reload)", edit);
        const Measure removal = measure(
            emu, iterations, [] {},
            [&] {
                const QString id = page.guideItems().last().value("id").toString();
                talvor::test::awaitTask(page.deleteItem(id));
                return true;
            });
        row("guide delete item", removal);
        Network::manager().clearConnectionCache();
        GoogleSheetApi::resetForTesting();
    }
    return 0;
}

// The games corner: an award (the player's first, then one more), the retry at init after a failed
// update, the leaderboard, and a quiz round and the menu, which ask nothing of the spreadsheet.
void measureGames(int iterations) {
    talvor::test::EmulatorProcess emu;
    if (!emu.start()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
        return;
    }
    useEmulator(emu);
    for (const int latency : {0, 50}) {
        emu.setLatency(latency);
        std::printf("games corner, latency %d ms, %d iterations\n", latency, iterations);
        await(GoogleSheetApi::init()); // the schedule has opened the spreadsheet
        PreferencesStore &prefs = Platform::instance().preferences();
        prefs.setString("currentUserData",
                        QStringLiteral(R"({"id":"%1","username":"bench"})").arg(latency + 100));
        ScoreService &scores = ScoreService::_instance();
        await(scores.init());
        int level = 0;
        const auto award = [&] {
            await(scores.addScore(10, QStringLiteral("vorq_bench %1 %2").arg(latency).arg(++level)));
            return true;
        };
        row("first award (appends the player)", measure(
                                                    emu, 1, [] {}, award));
        row("award (updates the player's row)", measure(
                                                    emu, iterations, [] {}, award));
        const Measure retry = measure(
            emu, iterations, [&prefs] { prefs.setBool(ScoreService::needsSyncKey, true); },
            [&scores] {
                await(scores.init());
                while (scores.syncing())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                return true;
            });
        row("retry at init (needs_sync)", retry);
        row("leaderboard",
            measure(
                emu, iterations, [] {}, [] { return await(GoogleSheetApi::getLeaderboard()).ok(); }));
        // Only an award asks the spreadsheet; a round of wrong answers pays nothing.
        row("menu and a quiz round (no award)",
            measure(
                emu, iterations, [] {},
                [] {
                    MainMenuScreenState menu;
                    await(menu.loadScore());
                    GameScreenState quiz;
                    quiz._startGame();
                    for (int q = 0; q < int(GameScreenState::questions().size()); ++q) {
                        const QList<Answer> &shown = quiz.shownAnswers();
                        quiz._checkAnswer(shown.at(0).isCorrect ? 1 : 0);
                        quiz._nextQuestion();
                    }
                    return quiz.gameOver();
                }));
    }
    Network::manager().clearConnectionCache();
    GoogleSheetApi::resetForTesting();
    ScoreService::resetForTesting();
}

} // namespace

// The programme screens' operations as the screens run them (their state classes, without views),
// on the demo congress: what a screen's creation, a tap on the bell, an add or a delete costs.
void measureProgrammeScreens(int iterations) {
    for (const int latency : {0, 50}) {
        talvor::test::resetProcess();
        talvor::test::EmulatorProcess::Options options;
        options.seedFile = talvor::test::EmulatorProcess::demoSeedFile();
        talvor::test::EmulatorProcess emu(options);
        if (!emu.start()) {
            std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
            return;
        }
        useEmulator(emu);
        emu.setLatency(latency);
        PreferencesStore &prefs = Platform::instance().preferences();
        prefs.setString(QStringLiteral("currentUserData"),
                        QStringLiteral(R"({"id":"1","username":"admin","role":"admin","name":"Amira"})"));
        await(AppServices::userProvider().loadCurrentUser());
        // Every confirmation is answered "yes".
        const auto answering =
            QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                             [](int request, Overlay::Dialog, const QVariantMap &) {
                                 Overlay::instance()->answer(request, Overlay::Answer::Accepted);
                             });
        std::printf("programme screens, latency %d ms, %d iterations\n", latency, iterations);

        const auto openSchedule = [] {
            SchedulePageState page;
            await(page.loadEvents());
            await(page.loadUnreadNotificationCount());
            return page.dayEvents()->count() > 0;
        };
        row("schedule page, first in the process", measure(
                                                       emu, 1, [] {}, openSchedule));
        row("schedule page created again", measure(
                                               emu, iterations, [] {}, openSchedule));
        row("bell tap", measure(
                            emu, iterations, [] {},
                            [] {
                                SchedulePageState page;
                                await(page.bellTapped());
                                return page.unreadCount() == 0;
                            }));
        row("notifications screen open", measure(
                                             emu, iterations, [] {},
                                             [] {
                                                 NotificationsWidgetState screen;
                                                 await(screen.fetchNotifications());
                                                 return screen.loadStatus() == ScreenState::LoadStatus::Ready;
                                             }));
        row("Inbox load (feedback, complaints, ratings)", measure(
                              emu, iterations, [] {},
                              [] {
                                  InboxScreenState inbox;
                                  await(inbox.loadData());
                                  return inbox.loadStatus() == ScreenState::LoadStatus::Ready;
                              }));

        SchedulePageState schedule;
        await(schedule.loadEvents());
        row("add event (+ the reload)", measure(
                                            emu, iterations,
                                            [&] {
                                                schedule._showAddEventDialog();
                                                schedule.addEventForm()->setName(QStringLiteral("Bench"));
                                                schedule.addEventForm()->setTime(QStringLiteral("07:00"));
                                            },
                                            [&] {
                                                await(schedule.addEventForm()->submit());
                                                return !schedule.addEventForm()->isOpen();
                                            }));
        row("edit event in place (+ the reload)",
            measure(
                emu, iterations,
                [&] {
                    const QString id = schedule.dayEvents()->get(1).value(QStringLiteral("id")).toString();
                    schedule._showEditEventDialog(id);
                    schedule.addEventForm()->setDescription(QStringLiteral("Bench %1").arg(Clock::nowMSecsSinceEpoch()));
                },
                [&] {
                    await(schedule.addEventForm()->submit());
                    return !schedule.addEventForm()->isOpen();
                }));
        int stars = 0;
        row("rate a session (one user, again and again)",
            measure(
                emu, iterations, [] {},
                [&] {
                    const QString id = schedule.dayEvents()->get(1).value(QStringLiteral("id")).toString();
                    return await(GoogleSheetApi::rateEvent(id, QStringLiteral("1"), 1 + (stars++ % 5),
                                                           QStringLiteral("bench")));
                }));
        row("delete event (+ the reload)",
            measure(
                emu, iterations, [] {},
                [&] {
                    const QString id = schedule.dayEvents()->get(0).value(QStringLiteral("id")).toString();
                    await(schedule.deleteEvent(id));
                    return true;
                }));

        NotificationsWidgetState notifications;
        notifications.setRole(QStringLiteral("admin"));
        await(notifications.fetchNotifications());
        const auto settled = [&notifications] {
            while (notifications.loading())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        };
        row("post notification (+ the read)",
            measure(
                emu, iterations,
                [&] {
                    notifications._addNotification();
                    notifications.addForm()->setTitle(QStringLiteral("Bench"));
                },
                [&] {
                    await(notifications.addForm()->submit());
                    settled();
                    return !notifications.addForm()->isOpen();
                }));
        row("delete notification (+ the read)", measure(
                                                    emu, iterations, [] {},
                                                    [&] {
                                                        await(notifications.deleteNotification(0));
                                                        settled();
                                                        return true;
                                                    }));

        ProfileScreenState profile;
        row("send feedback", measure(
                                 emu, iterations,
                                 [&] {
                                     profile._showFeedbackDialog();
                                     profile.feedbackForm()->setText(QStringLiteral("Bench"));
                                 },
                                 [&] {
                                     await(profile.feedbackForm()->submit());
                                     return profile.feedbackForm()->text().isEmpty();
                                 }));
        row("submit complaint", measure(
                                    emu, iterations,
                                    [&] {
                                        profile._showComplaintDialog();
                                        profile.complaintForm()->setTitle(QStringLiteral("Bench"));
                                        profile.complaintForm()->setDescription(QStringLiteral("Bench"));
                                    },
                                    [&] {
                                        await(profile.complaintForm()->submit());
                                        return !profile.complaintForm()->isOpen();
                                    }));

        InboxScreenState inbox;
        await(inbox.loadData());
        row("complaint status (+ the reload)",
            measure(
                emu, iterations, [] {},
                [&] {
                    await(inbox.changeComplaintStatus(
                        inbox.complaints()->get(0).value(QStringLiteral("id")).toString(),
                        inbox.complaints()->get(0).value(QStringLiteral("status"))));
                    return true;
                }));
        row("delete feedback (+ the reload)", measure(
                                                  emu, iterations, [] {},
                                                  [&] {
                                                      await(inbox.deleteFeedback(0));
                                                      return true;
                                                  }));
        row("delete complaint (+ the reload)", measure(
                                                   emu, iterations, [] {},
                                                   [&] {
                                                       await(inbox.deleteComplaint(0));
                                                       return true;
                                                   }));

        QObject::disconnect(answering);
        Network::manager().clearConnectionCache();
        talvor::test::resetProcess();
    }
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int iterations = 5;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf("--iterations");
    if (at >= 0 && at + 1 < args.size())
        iterations = std::max(1, args.at(at + 1).toInt());
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*.debug=false"));
    talvor::test::resetProcess();

    for (const int latency : {0, 50}) {
        talvor::test::EmulatorProcess emu;
        if (!emu.start()) {
            std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
            return 1;
        }
        useEmulator(emu);
        emu.setLatency(latency);
        std::printf("latency %d ms, %d iterations\n", latency, iterations);

        // A fresh process on an empty spreadsheet: token, metadata, worksheets, headers.
        const Measure first = measure(
            emu, 1, [] { GoogleSheetApi::resetForTesting(); },
            [] { return await(GoogleSheetApi::init()).ok(); });
        row("first init (empty spreadsheet)", first);
        const Measure cold = measure(
            emu, iterations, [] { GoogleSheetApi::resetForTesting(); },
            [] { return await(GoogleSheetApi::init()).ok(); });
        row("init, new process (set-up sheet)", cold);
        const Measure warm = measure(
            emu, iterations, [] {}, [] { return await(GoogleSheetApi::init()).ok(); });
        row("init again (set-up sheet)", warm);
        const Measure events = measure(
            emu, iterations, [] {}, [] { return await(GoogleSheetApi::getEvents()).ok(); });
        row("getEvents after init", events);
        const Measure load = measure(
            emu, iterations, [] {},
            [] { return await(GoogleSheetApi::init()).ok() && await(GoogleSheetApi::getEvents()).ok(); });
        row("schedule load (init + getEvents)", load);
        const Measure append = measure(
            emu, iterations, [] {},
            [] {
                return await(GoogleSheetApi::addEvent(
                    {{"name", "Bench"}, {"type", "talk"}, {"time", "09:00 - 10:30"}, {"day", "1"}}));
            });
        row("addEvent (append)", append);
        const Measure feedback = measure(
            emu, iterations, [] {}, [] { return await(GoogleSheetApi::addFeedback("u1", "bench")); });
        row("addFeedback (append row map)", feedback);

        const Measure score = measure(
            emu, iterations, [] {},
            [] { return await(GoogleSheetApi::updatePlayerScore(40, "u1", "bench")); });
        row("updatePlayerScore (in place)", score);
        const Measure removal = measure(
            emu, iterations,
            [] {
                await(GoogleSheetApi::addEvent({{"name", "Gone"}, {"type", "t"}, {"day", "1"}}));
            },
            [] {
                const auto events = await(GoogleSheetApi::getEvents());
                return events.ok() && !events->isEmpty() &&
                       await(GoogleSheetApi::deleteEvent(events->last().value("id").toString()));
            });
        row("getEvents + deleteEvent", removal);

        await(NotificationsProvider::init());
        await(NotificationsProvider::insert(
            {{{"id", "12345"}, {"title", "t"}, {"message", "m"}, {"type", "Event"}}}));
        NotificationsProvider provider;
        const Measure tick = measure(
            emu, iterations, [] {},
            [&] {
                await(NotificationManager::instance()._checkForNewNotifications(
                    [&provider]() { return provider.fetchNewNotifications(); }));
                return true;
            });
        row("poll tick", tick);
        const Measure indexed = measure(
            emu, iterations, [] {},
            [] { return !await(NotificationsProvider::fetchNotificationsWithIndex()).isEmpty() || true; });
        row("fetchNotificationsWithIndex", indexed);

        // `talvor --check` against this emulator (the directory and the tiles are not the API's).
        QTemporaryDir checkDir;
        const QString checkPath = checkDir.filePath(QStringLiteral("settings.json"));
        {
            QFile file(checkPath);
            file.open(QIODevice::WriteOnly);
            file.write(QJsonDocument(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                                 {"serviceAccount", emu.serviceAccountJson()},
                                                 {"sheetsApiUrl", emu.baseUrl()},
                                                 {"directoryUrl", emu.directoryUrl()},
                                                 {"tileServerUrl", emu.baseUrl()},
                                                 {"directionsServiceUrl", "https://maps.example.org"},
                                                 {"mapApplicationId", "org.talvor.bench"}})
                           .toJson());
        }
        const Measure checked = measure(emu, iterations, [] {}, [&] {
            return await(SettingsCheck::run(Settings::fromFile(checkPath), checkPath, 100)).lines.size() > 5;
        });
        row("talvor --check (token, API, directory, tile)", checked);

        Network::manager().clearConnectionCache();
        GoogleSheetApi::resetForTesting();
        NotificationsProvider::resetForTesting();
        NotificationManager::resetForTesting();
    }
    measureGames(iterations);
    measureProgrammeScreens(iterations);
    return guideOperations(iterations);
}
