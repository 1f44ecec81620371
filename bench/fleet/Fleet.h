// A congress of simulated devices in one process, against the Sheets emulator with Google's quotas on and
// time running faster in the emulator and in the app alike (an hour of the congress in a minute).
//
// Every device has its own Device (Device.h): its own connections, worksheet handles, poller, preferences
// and session. At the start of the congress day every participant opens the app within a few minutes; the
// poller runs; each opening of the schedule tab loads the programme and the unread badge; after a
// notification some participants tap the bell and read the notifications screen. Meanwhile an organiser
// posts notifications. Past `busyUntil` nobody touches a phone: what the devices send then is their idle
// cost.
#pragma once

#include <QList>
#include <QString>

#include <tuple>

struct FleetOptions {
    int devices = 50;
    // Simulated minutes per real minute (60: an hour runs in a minute).
    double timeScale = 60;
    double minutes = 60;
    // Participants act until this minute; afterwards the devices are idle. Their idle cost is counted
    // from idleSettle minutes later, when the last loads have finished; a window of whole minutes can
    // still hold one check more than it has minutes (a check at each of its ends).
    double busyUntil = 40;
    static constexpr double idleSettle = 2;
    // Everyone opens the app within the first minutes of the day.
    double startWithin = 2;
    // The organiser posts one notification in each slot of this many minutes, at a random moment of it.
    double postEvery = 4;
    // Mean minutes between two openings of the schedule tab by one participant.
    double reopenEvery = 15;
    // Share of the notifications after which a participant taps the bell, within a few minutes.
    double bellShare = 0.5;
    // Google's quotas: per user (one service account is one user) and per project, reads and writes.
    int readsPerMinutePerUser = 60;
    int readsPerMinutePerProject = 300;
    // Seconds between the refreshes of the published CSV copies ("Publish to web").
    int publishIntervalSeconds = 300;
    // The settings name the published copies of the schedule and the notifications.
    bool publishedCopies = false;
    // Least privilege: participants' devices hold a key of their own, a viewer of the main spreadsheet and
    // an editor of a second one for what they write; the organiser's device holds the organisers' key.
    // Both accounts belong to one project (its quota is theirs together).
    bool split = false;
    // Qt 6.4's brotli decoding (QNetworkAccessManager) crashes now and then under this load; with false
    // the emulator answers in gzip instead.
    bool brotli = false;
    unsigned seed = 2025;
    bool verbose = false;
};

struct FleetFigures {
    int devices = 0;
    // All requests the emulator answered (API, published copies, tokens), per simulated minute.
    double requestsPerMinute = 0;
    double peakRequestsPerMinute = 0;
    double apiReadsPerMinute = 0;
    qint64 tooManyRequests = 0; // answers with status 429
    qint64 forbidden = 0;       // answers with status 403 (a change refused for lack of right)
    // From an organiser's post to its system notification, per device, in simulated minutes.
    int posts = 0;
    qint64 deliveries = 0;
    qint64 undelivered = 0; // not shown by the end of the run
    qint64 shownTwice = 0;
    double delayMedian = 0;
    double delayP95 = 0;
    double delayMax = 0;
    // Of the deliveries: the share that came before the published copy showed the post (through the
    // API), and for the others how long after the copy showed it (median, 95th percentile).
    double apiShare = 0;
    double afterCopyMedian = 0;
    double afterCopyP95 = 0;
    // From the organiser's "Add" to the row in the worksheet (the attempt that went through).
    double postLatencyMax = 0;
    // Schedule loads: fresh from the spreadsheet (or its published copy), from the device's cache, failed.
    qint64 loadsFresh = 0;
    qint64 loadsCached = 0;
    qint64 loadsFailed = 0;
    // What users saw go wrong: the schedule's error dialog, the notifications screen's error view, an
    // organiser's post that did not go through, a message on the bell.
    qint64 scheduleErrors = 0;
    qint64 notificationsScreenErrors = 0;
    qint64 failedPosts = 0;
    qint64 bellMessages = 0;
    // Bell taps that lowered the seen mark (the badge then counts read notifications again).
    qint64 seenMarksLowered = 0;
    qint64 userErrors() const {
        return scheduleErrors + notificationsScreenErrors + failedPosts + bellMessages;
    }
    // Requests per device and simulated minute while idle, and the HTTP exchanges they took (a published
    // copy's redirect is one more).
    double idleMean = 0;
    double idleMax = 0;
    double idleExchangesMax = 0;
};

FleetFigures runFleet(const FleetOptions &options);

// Devices that each wrote a feedback while offline, and the network back for all at once.
struct OutboxFigures {
    int devices = 0;
    qint64 queued = 0;     // waiting in the outboxes when the network came back
    qint64 arrived = 0;    // distinct feedback rows in the worksheet afterwards
    qint64 duplicates = 0; // rows written more than once
    qint64 otherRows = 0;  // rows that are none of these
    qint64 left = 0;       // still waiting at the end
    qint64 tooManyRequests = 0;
    qint64 requests = 0;
    qint64 errorsSeen = 0; // messages on red or orange
    double drainMinutes = 0; // simulated minutes from the network's return to the last outbox empty
    // Per API call (spreadsheets.get, values.get…): requests and the 429s among them, in that order.
    QList<std::tuple<QString, qint64, qint64>> byCall;
};
OutboxFigures runOutboxDrain(int devices, double timeScale, double offlineMinutes);
