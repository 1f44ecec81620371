#include "Timings.h"

#include "ProcessState.h"

namespace {
Timings &slot() {
    static Timings timings;
    return timings;
}

const bool registered = ProcessState::add("timings", [] { slot() = Timings(); });
} // namespace

const Timings &Timings::current() {
    return slot();
}

void Timings::set(const Timings &timings) {
    slot() = timings;
}
