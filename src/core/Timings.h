#pragma once

#include <chrono>

// Every wait of the app in one place: the gate's and the splash's timers, the notification poll,
// the network deadlines and the back-off of retried requests. The app runs on the defaults; main.cpp
// may shorten some from the environment (demos), tests and benchmarks set them directly.
struct Timings {
    using ms = std::chrono::milliseconds;

    // The session gate keeps the splash up at least this long.
    ms gateWait{3000};
    // The splash opens the login screen itself when nobody replaced it by then.
    ms splashFallback{4000};
    // One check of the notifications worksheet per period.
    ms pollPeriod{60000};
    // A wait for a moment (the next reminder, the next change of what runs now) looks at the clock
    // again at least this often, so a device clock set forwards or back is noticed.
    ms clockRecheck{30000};
    // One deadline for a whole HTTP answer, body included.
    ms directoryTimeout{10000};
    ms sheetsTimeout{30000};
    // A retried request waits 2^n * backoffBase plus up to backoffBase of jitter, at most backoffMax.
    ms backoffBase{1000};
    ms backoffMax{32000};
    int maxRetries = 4;
    // Google counts requests per minute: a request refused for quota is sent again until its waits add
    // up to more than this, so that a new quota minute has surely begun.
    ms quotaWindow{60000};
    // A map tile that has not fully arrived by then counts as failed; a failed tile is asked for
    // again after 2^n * tileRetryBase (n failures so far), at most tileRetryMax.
    ms tileTimeout{15000};
    ms tileRetryBase{2000};
    ms tileRetryMax{60000};
    // An access token is renewed this long before it expires.
    std::chrono::seconds tokenRenewMargin{120};
    // A screen whose load has not answered by then shows its last good copy meanwhile.
    ms offlineCopyAfter{1000};
    // While offline, a screen reads again after backoffWait(n) (n failures so far), at most this long;
    // and at once when the network comes back.
    ms offlineRetryMax{60000};
    // The outbox starts sending up to this long (at random) after the network came back, so that a
    // hall of devices coming back together does not write together; items then go one at a time,
    // this far apart at least.
    ms outboxJitter{10000};
    ms outboxGap{250};
    // A sound that has not started playing by then is given up (the screen goes on without it).
    ms soundStart{1500};

    static const Timings &current();
    static void set(const Timings &timings);
};
