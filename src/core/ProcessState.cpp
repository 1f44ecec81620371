#include "ProcessState.h"

#include <QList>

#include <utility>

namespace {
QList<std::pair<const char *, ProcessState::Reset>> &registry() {
    // Constructed on first use: owners register during static initialisation, in any order.
    static QList<std::pair<const char *, ProcessState::Reset>> resets;
    return resets;
}
} // namespace

bool ProcessState::add(const char *name, Reset reset) {
    registry().append({name, reset});
    return true;
}

void ProcessState::resetAll() {
    for (const auto &[name, reset] : std::as_const(registry()))
        reset();
}

QStringList ProcessState::names() {
    QStringList out;
    for (const auto &[name, reset] : std::as_const(registry()))
        out.append(QString::fromLatin1(name));
    return out;
}
