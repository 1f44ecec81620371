#pragma once

#include <QList>

#include <algorithm>

// A stable bottom-up merge sort that takes any comparison, even one that is no ordering (an
// unreadable time equals every other): it only ever asks whether the right one goes first
// (compare(right, left) < 0), so it can neither fail nor leave the range, whatever the answers.
template <typename T, typename Compare> void stableMergeSort(QList<T> &items, Compare compare) {
    const qsizetype n = items.size();
    QList<T> buffer(n);
    for (qsizetype width = 1; width < n; width *= 2) {
        for (qsizetype low = 0; low < n; low += 2 * width) {
            const qsizetype mid = std::min(low + width, n);
            const qsizetype high = std::min(low + 2 * width, n);
            qsizetype left = low;
            qsizetype right = mid;
            qsizetype out = low;
            while (left < mid && right < high)
                buffer[out++] = compare(items.at(right), items.at(left)) < 0 ? items.at(right++) : items.at(left++);
            while (left < mid)
                buffer[out++] = items.at(left++);
            while (right < high)
                buffer[out++] = items.at(right++);
        }
        items.swap(buffer);
    }
}
