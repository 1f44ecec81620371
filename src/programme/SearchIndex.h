#pragma once

#include "Programme.h"

#include <QList>
#include <QString>

// Finds events of all three days by their name, description and type, ignoring case and accents
// ("cafe" finds "Café", "ETE" finds "été"). Every word of the query must occur somewhere in the
// event's texts. Built once per load; a search then only scans the prepared texts.
class SearchIndex {
public:
    struct Group {
        int dayIndex = 0;
        // Positions in the programme, in the order the schedule lists the day.
        QList<qsizetype> events;
        bool operator==(const Group &) const = default;
    };

    SearchIndex() = default;
    // `previous`: the index of the last load, whose folded texts are taken again where an event's
    // texts did not change (folding is most of the cost of a load).
    explicit SearchIndex(const Programme &programme, const SearchIndex *previous = nullptr);

    // The days with matches, in day order; nothing for a query without words.
    QList<Group> search(const QString &query) const;

    // The text as it is compared: accents and other marks removed, case folded, and letters that
    // have no decomposition (ø, ł, ß, æ, œ, ı, đ) spelled in plain Latin letters.
    static QString fold(const QString &text);

private:
    struct Entry {
        qsizetype position;
        QString raw;
        QString text;
    };
    // Per day, in listing order.
    QList<Entry> m_days[3];
};
