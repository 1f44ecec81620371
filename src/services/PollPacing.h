#pragma once

#include <functional>

// How a device's poller spends the Sheets API's read quota, which all devices of a congress share
// (one service account: 60 reads a minute for all of them together, unless the organisers raised it).
// Each check of the poller reads the notifications through the API, from their published copy, or
// not at all:
// - Through the API about once every apiEvery() checks, the first time at a check chosen at random so
//   that devices started together do not read together.
// - When the quota pushes back, the spacing doubles (up to maxEvery) and the next API read comes at a
//   check chosen at random around it; every read that goes through narrows it a little (down to every
//   check). Until the quota first pushes back, each read that goes through narrows it by a whole
//   check, so that a small congress soon reads at every check.
// - The checks in between read the published copy where one is configured: it costs no quota but
//   lags the worksheet by a few minutes. Without one they read nothing: the poll period stretches.
class PollPacing {
public:
    enum class Source { Api, PublishedCopy, Nothing };

    // `random(n)` is a number from 0 to n - 1.
    PollPacing(bool publishedCopy, std::function<int(int)> random);

    // The source of the next check.
    Source next();
    // What came of the API read of the last check.
    void apiAnswered(bool pushedBack);

    // Checks per API read, on average.
    double apiEvery() const { return m_every; }
    bool publishedCopy() const { return m_copy; }

    // With a published copy the API is only the fresher of two sources and starts at every sixth
    // check; without one it starts at every check, as one poll a minute always did.
    static constexpr double firstEveryWithCopy = 6;
    static constexpr double maxEvery = 32;
    static constexpr double growth = 2;
    static constexpr double narrowing = 0.1;

private:
    void scheduleAfterRead();

    bool m_copy;
    std::function<int(int)> m_random;
    double m_every;
    bool m_pushedBackOnce = false;
    // Checks until the next API read (0: this one).
    int m_wait;
};
