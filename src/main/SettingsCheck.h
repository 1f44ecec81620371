#pragma once

#include "Settings.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// `talvor --check`: what an organiser runs before the congress. Each line says whether one part of
// the settings works (✓), fails (✗) or works with a warning (!), and what to do. No window is made.
class SettingsCheck {
public:
    struct Line {
        enum class Mark { Pass, Fail, Warn } mark = Mark::Pass;
        QString text;
        QString toString() const;
    };
    struct Report {
        QList<Line> lines;
        // True when no line failed: the exit status is 0.
        bool passed() const;
        QString text() const;
    };

    // Checks `settings` (read from `settingsPath`); with `devices` > 0 also whether Google's default
    // quota serves that many devices.
    static QCoro::Task<Report> run(Settings settings, QString settingsPath, int devices = 0);

    // The fleet's arithmetic: API reads a minute that `devices` devices cost at the busiest minute of
    // the day (everyone's first load), with or without published copies of the schedule and the
    // notifications.
    static int readsAtTheBusiestMinute(int devices, bool publishedCopies);
    static constexpr int defaultReadQuota = 60;
};
