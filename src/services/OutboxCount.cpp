#include "OutboxCount.h"

#include "Language.h"
#include "Outbox.h"
#include "Plural.h"

OutboxCount::OutboxCount(QStringList kinds, QObject *parent)
    : QObject(parent)
    , m_kinds(std::move(kinds)) {
    connect(&Outbox::instance(), &Outbox::changed, this, &OutboxCount::changed);
    connect(&Language::instance(), &Language::changed, this, &OutboxCount::changed);
}

int OutboxCount::count() const {
    const Outbox &outbox = Outbox::instance();
    return m_kinds.isEmpty() ? outbox.count() : outbox.countOf(m_kinds);
}

bool OutboxCount::sending() const {
    return Outbox::instance().sending();
}

QString OutboxCount::lineFor(int count) {
    SourcePlurals::install();
    return tr("%n waiting to be sent", nullptr, count);
}

QString OutboxCount::line() const {
    return lineFor(count());
}

void OutboxCount::_sendNow() {
    Outbox::instance()._sendNow();
}

