// Faster time for simulating a whole congress, and the published copies of the spreadsheets.
//
// With a time scale of 60 a quota minute lasts one real second and the published copies are refreshed sixty
// times as often, so an hour of a congress runs in a minute. Token lifetimes and request deadlines stay in
// real time: they belong to the client's clock and the connection, not to the simulated day.
//
// Google refreshes the published CSV of a spreadsheet every few minutes, not at each change: a worksheet read
// through its published link may lag its API values by up to the publishing interval. With an interval of 0
// (the default) the published copy is the live content.
#pragma once

#include "Store.h"

#include <QString>

#include <map>

namespace emu {

class Acceleration {
public:
    // From now on, emulated time runs `scale` times as fast as real time (1: real time).
    void setScale(double scale, qint64 realNowMs);
    double scale() const { return m_scale; }
    // Emulated milliseconds since the epoch: real time until the scale was last set, scaled time since.
    qint64 nowMs(qint64 realNowMs) const;

private:
    double m_scale = 1.0;
    qint64 m_realStart = 0;
    qint64 m_emulatedStart = 0;
};

class PublishedCopies {
public:
    // Emulated seconds between two refreshes of a spreadsheet's published copy (0: always live).
    void setInterval(qint64 seconds);
    qint64 interval() const { return m_intervalSeconds; }
    // The worksheet with this id as published at emulated time `nowMs`, or nullptr. The copy of a spreadsheet
    // is taken afresh when it is first read in a new interval.
    const Sheet *sheet(const Spreadsheet &live, qint64 sheetId, qint64 nowMs);

private:
    struct Copy {
        qint64 interval = -1;
        QList<Sheet> sheets;
    };
    qint64 m_intervalSeconds = 0;
    std::map<QString, Copy> m_copies; // by spreadsheet id
};

} // namespace emu
