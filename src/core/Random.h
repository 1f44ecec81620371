#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>
#include <utility>

// Uniform random draws for the shuffles and picks of the app. By default every draw comes from the
// platform's generator, seeded by the system (as a newly created, unseeded generator would be);
// tests put in a seeded one so that a run can be repeated.
class Random {
public:
    virtual ~Random() = default;

    // A uniform integer in [0, bound); 0 when bound is 0.
    virtual quint32 bounded(quint32 bound) = 0;

    // The generator the app draws from.
    static Random &current();
    // Puts `random` in its place (nullptr: the platform's again).
    static void setForTesting(std::unique_ptr<Random> random);
    // A generator whose draws repeat for the same seed.
    static std::unique_ptr<Random> seeded(quint64 seed);

    // One pass of Fisher-Yates: for every position from the last down to 1, a uniform partner at or
    // before it. Every order is equally likely.
    template <typename T> static void shuffle(QList<T> &items, Random &random = current()) {
        for (qsizetype i = items.size() - 1; i >= 1; --i) {
            const qsizetype j = qsizetype(random.bounded(quint32(i + 1)));
            if (j != i)
                std::swap(items[i], items[j]);
        }
    }
};
