#include "Clock.h"

#include "ProcessState.h"

namespace {
std::function<QDateTime()> &source() {
    static std::function<QDateTime()> fn;
    return fn;
}

const bool registered = ProcessState::add("clock", &Clock::reset);
} // namespace

QDateTime Clock::now() {
    return source() ? source()() : QDateTime::currentDateTime();
}

qint64 Clock::nowMSecsSinceEpoch() {
    return source() ? source()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

void Clock::setForTesting(std::function<QDateTime()> fn) {
    source() = std::move(fn);
}

void Clock::reset() {
    source() = nullptr;
}
