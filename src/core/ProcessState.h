#pragma once

#include <QStringList>

// Process-wide state: the one instances, connections, caches and test seams. Each owner registers
// how to forget its state, so a test (or a benchmark's simulated device) starts from a fresh process
// with one call, and no new static can be forgotten by a reset written elsewhere.
namespace ProcessState {

using Reset = void (*)();

// Call once per owner, from a namespace-scope initialiser in the owner's .cpp:
//     const bool registered = ProcessState::add("clock", &resetClock);
bool add(const char *name, Reset reset);

// Runs every registered reset, in registration order.
void resetAll();

// The owners registered so far (each names one piece of process-wide state).
QStringList names();

} // namespace ProcessState
