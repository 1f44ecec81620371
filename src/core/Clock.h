#pragma once

#include <QDateTime>

#include <functional>

// The time as the app sees it. Tests pin it; everything that stamps records or shows dates asks here.
class Clock {
public:
    static QDateTime now(); // local time
    static qint64 nowMSecsSinceEpoch();

    static void setForTesting(std::function<QDateTime()> source);
    static void reset();
};
