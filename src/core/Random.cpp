#include "Random.h"

#include "ProcessState.h"

#include <QRandomGenerator>

#include <random>

namespace {
// Draws from the system's generator each time: nothing to seed, nothing kept between draws.
class PlatformRandom : public Random {
public:
    quint32 bounded(quint32 bound) override {
        if (bound == 0)
            return 0;
        // uniform_int_distribution rejects the uneven tail, so small bounds carry no bias.
        std::uniform_int_distribution<quint32> draw(0, bound - 1);
        return draw(*QRandomGenerator::system());
    }
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(quint64 seed)
        : m_engine(seed) {}
    quint32 bounded(quint32 bound) override {
        if (bound == 0)
            return 0;
        std::uniform_int_distribution<quint32> draw(0, bound - 1);
        return draw(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

std::unique_ptr<Random> &slot() {
    static std::unique_ptr<Random> random;
    return random;
}

const bool registered = ProcessState::add("random", [] { slot().reset(); });
} // namespace

Random &Random::current() {
    std::unique_ptr<Random> &random = slot();
    if (!random)
        random = std::make_unique<PlatformRandom>();
    return *random;
}

void Random::setForTesting(std::unique_ptr<Random> random) {
    slot() = std::move(random);
}

std::unique_ptr<Random> Random::seeded(quint64 seed) {
    return std::make_unique<SeededRandom>(seed);
}
