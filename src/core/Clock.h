#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

// Told when the clock is set, started or moved by hand (not as it runs on): whoever waits for a
// moment looks again.
class ClockChanges : public QObject {
    Q_OBJECT
signals:
    void jumped();
};

// The time as the app sees it: the device's clock, or a clock started at a given moment that runs on
// from there. Tests pin or move it; everything that stamps records, shows dates or waits for a moment
// asks here.
class Clock {
public:
    static QDateTime now(); // local time
    static qint64 nowMSecsSinceEpoch();

    // From now on the clock reads `moment` and runs on from there at the pace of a monotonic timer, so
    // neither a change of the device's clock nor of its time zone moves it.
    static void startAt(const QDateTime &moment);

    static void setForTesting(std::function<QDateTime()> source);
    // Stands at `moment` until moved.
    static void standAtForTesting(const QDateTime &moment);
    // Moves the clock by `by` (forwards or backwards) from wherever it reads now; it then stands there.
    static void advanceForTesting(std::chrono::milliseconds by);
    // The device's clock again.
    static void reset();

    static ClockChanges &changes();
};
