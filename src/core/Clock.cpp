#include "Clock.h"

#include "ProcessState.h"

#include <QElapsedTimer>

namespace {
std::function<QDateTime()> &source() {
    static std::function<QDateTime()> fn;
    return fn;
}

void replaceSource(std::function<QDateTime()> fn) {
    source() = std::move(fn);
    emit Clock::changes().jumped();
}

const bool registered = ProcessState::add("clock", &Clock::reset);
} // namespace

QDateTime Clock::now() {
    return source() ? source()().toLocalTime() : QDateTime::currentDateTime();
}

qint64 Clock::nowMSecsSinceEpoch() {
    return source() ? source()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

void Clock::startAt(const QDateTime &moment) {
    QElapsedTimer running;
    running.start();
    const qint64 startMs = moment.toMSecsSinceEpoch();
    replaceSource(
        [startMs, running] { return QDateTime::fromMSecsSinceEpoch(startMs + running.elapsed(), Qt::UTC); });
}

void Clock::setForTesting(std::function<QDateTime()> fn) {
    replaceSource(std::move(fn));
}

void Clock::standAtForTesting(const QDateTime &moment) {
    replaceSource([moment] { return moment; });
}

void Clock::advanceForTesting(std::chrono::milliseconds by) {
    standAtForTesting(QDateTime::fromMSecsSinceEpoch(nowMSecsSinceEpoch() + by.count(), Qt::UTC));
}

void Clock::reset() {
    replaceSource(nullptr);
}

ClockChanges &Clock::changes() {
    static ClockChanges notifier;
    return notifier;
}
