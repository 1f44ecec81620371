// The shuffles and draws of the games are uniform: every order of a question's answers, of a
// three-letter word and every dish's grid, and every guess-word entry comes up equally often, within
// a chi-square bound, over a fixed number of draws from a seeded generator.
#include "GamesTestSupport.h"

#include "CulinaryChallengeScreenState.h"
#include "GameScreenState.h"
#include "GuessWordState.h"
#include "WordScrambleState.h"

#include <QHash>

namespace {

// Pearson's statistic of observed counts against equal expectation over `cells` outcomes.
double chiSquare(const QHash<QString, int> &counts, int cells, int draws) {
    const double expected = double(draws) / cells;
    double sum = 0;
    for (const int observed : counts)
        sum += (observed - expected) * (observed - expected) / expected;
    sum += (cells - counts.size()) * expected; // outcomes never seen
    return sum;
}

TEST(Shuffles, EveryOrderEquallyLikely) {
    talvor::test::resetProcess();
    Random::setForTesting(Random::seeded(20250827));
    // Critical values at p = 0.001: df 23 -> 49.73, df 5 -> 20.52, df 9 -> 27.88.
    const struct {
        const char *name;
        int cells;
        double bound;
        std::function<QString()> draw;
    } cases[] = {
        {"the four answers of a question", 24, 49.73,
         [] {
             QList<Answer> answers = GameScreenState::questions().at(3).answers;
             Random::shuffle(answers);
             QString order;
             for (const Answer &a : answers)
                 order += a.text.left(2);
             return order;
         }},
        {"the letters of JEM", 6, 20.52, [] { return WordScrambleState::scrambleWord("J E M"); }},
        {"the word of a guess-word round", 10, 27.88,
         [] {
             GuessWordState game;
             game.startGame();
             return game.currentWord();
         }},
        {"the position of a dish's first ingredient among its nine tiles", 9, 27.88,
         [] {
             CulinaryChallengeScreenState game;
             return QString::number(game.offeredNames().indexOf("Semolina"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int draws = c.cells * 400;
        QHash<QString, int> counts;
        for (int i = 0; i < draws; ++i)
            ++counts[c.draw()];
        EXPECT_EQ(counts.size(), c.cells);
        EXPECT_LT(chiSquare(counts, c.cells, draws), c.bound);
    }
}

// The platform's generator (the app's default) draws within the bound and reaches every value.
TEST(Shuffles, ThePlatformGeneratorCoversTheRange) {
    talvor::test::resetProcess();
    QHash<QString, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const quint32 value = Random::current().bounded(7);
        ASSERT_LT(value, 7u);
        ++seen[QString::number(value)];
    }
    EXPECT_EQ(seen.size(), 7);
    EXPECT_EQ(Random::current().bounded(0), 0u);
}

} // namespace
