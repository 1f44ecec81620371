// The rules of the four games: what pays and when, practice mode, win and loss, limits, the end.
#include "GamesTestSupport.h"

#include "CulinaryChallengeScreenState.h"
#include "GameScreenState.h"
#include "GuessWordState.h"
#include "WordScrambleState.h"

#include <QSet>

#include <algorithm>

namespace {

using Rules = GamesTest;

int correctPosition(const GameScreenState &quiz) {
    const QList<Answer> &shown = quiz.shownAnswers();
    return int(std::find_if(shown.cbegin(), shown.cend(), [](const Answer &a) { return a.isCorrect; }) -
               shown.cbegin());
}
int wrongPosition(const GameScreenState &quiz) {
    return correctPosition(quiz) == 0 ? 1 : 0;
}

// ---- quiz -----------------------------------------------------------------------------------

TEST_F(Rules, QuizPaysTheFirstCorrectAnswerOnceAndPracticesAfter) {
    GameScreenState quiz;
    quiz._startGame();
    const QString first = "vorq_" + GameScreenState::questions().at(0).text;
    // A wrong answer pays nothing and marks nothing; a second tap changes nothing.
    quiz._checkAnswer(wrongPosition(quiz));
    EXPECT_EQ(quiz.feedback(), "Incorrect!");
    EXPECT_FALSE(quiz.lastAnswerCorrect());
    quiz._checkAnswer(correctPosition(quiz));
    EXPECT_EQ(quiz.feedback(), "Incorrect!");
    EXPECT_EQ(storedScore(), 0);
    EXPECT_FALSE(storedLevels().contains(first));
    EXPECT_FALSE(quiz.completed());
    EXPECT_FALSE(quiz.practice());

    // A later run: the first correct answer pays; the level is completed, but this round is not
    // practice, so the practice banner stays away.
    GameScreenState again;
    again._startGame();
    again._checkAnswer(correctPosition(again));
    again._checkAnswer(wrongPosition(again));
    EXPECT_EQ(again.feedback(), "Correct! +10 points");
    EXPECT_TRUE(again.completed());
    EXPECT_FALSE(again.practice());
    EXPECT_EQ(again.runScore(), 10);
    EXPECT_EQ(storedScore(), 10);
    EXPECT_EQ(storedLevels(), QStringList{first});

    // And in the run after, practice.
    GameScreenState practice;
    practice._startGame();
    EXPECT_TRUE(practice.completed());
    EXPECT_TRUE(practice.practice());
    practice._checkAnswer(correctPosition(practice));
    EXPECT_EQ(practice.feedback(), "Correct! (Practice)");
    EXPECT_EQ(practice.runScore(), 0);
    EXPECT_EQ(storedScore(), 10);
}

TEST_F(Rules, QuizEndsAfterTheSixthQuestionAndPlaysAgainFromTheFirst) {
    GameScreenState quiz;
    EXPECT_FALSE(quiz.gameStarted());
    quiz._nextQuestion(); // nothing to go on from before an answer
    quiz._startGame();
    for (int q = 0; q < 6; ++q) {
        EXPECT_EQ(quiz.questionIndex(), q);
        EXPECT_EQ(quiz.questionText(), GameScreenState::questions().at(q).text);
        EXPECT_EQ(quiz.shownAnswers().size(), 4);
        quiz._nextQuestion(); // not before an answer
        EXPECT_EQ(quiz.questionIndex(), q);
        quiz._checkAnswer(q % 3 == 0 ? wrongPosition(quiz) : correctPosition(quiz));
        quiz._nextQuestion();
        quiz._nextQuestion(); // a second tap on "Next Question" skips nothing
    }
    EXPECT_TRUE(quiz.gameOver());
    EXPECT_EQ(quiz.resultLine(), "You scored 4 out of 6");
    EXPECT_EQ(storedScore(), 40);

    quiz._playAgain();
    EXPECT_FALSE(quiz.gameOver());
    EXPECT_TRUE(quiz.gameStarted());
    EXPECT_EQ(quiz.questionIndex(), 0);
    EXPECT_EQ(quiz.runScore(), 0);
    // Practice answers count as right in the run's result, and pay nothing.
    for (int q = 0; q < 6; ++q) {
        quiz._checkAnswer(correctPosition(quiz));
        quiz._nextQuestion();
    }
    EXPECT_EQ(quiz.resultLine(), "You scored 6 out of 6");
    EXPECT_EQ(quiz.runScore(), 20);
    EXPECT_EQ(storedScore(), 60);
}

TEST_F(Rules, EachQuestionHasFourAnswersOneCorrect) {
    for (const Question &q : GameScreenState::questions()) {
        EXPECT_EQ(q.answers.size(), 4) << q.text;
        EXPECT_EQ(
            std::count_if(q.answers.cbegin(), q.answers.cend(), [](const Answer &a) { return a.isCorrect; }),
            1)
            << q.text;
    }
    EXPECT_TRUE(GameScreenState::questions().at(1).answers.at(2).isCorrect);
    EXPECT_TRUE(GameScreenState::questions().at(0).answers.at(0).isCorrect);
}

// ---- guess word -----------------------------------------------------------------------------

// A round of a chosen word (by its position in the list).
struct Round {
    const char *name;
    int entry;
    QString taps;
    bool over;
    bool won;
    int wrong;
    QString shown;
    QString feedback;
};

TEST_F(Rules, GuessWordWinsLosesAndCountsRepeatedLettersOnce) {
    const Round rounds[] = {
        // SFAX
        {"the sixth wrong letter loses with one letter missing", 1, "SFABCDEGH", true, false, 6, "SFA_",
         "Oops! That letter is not in the word."},
        {"the last letter wins after five wrong", 1, "BCDEGSFAX", true, true, 5, "SFAX", "Good guess!"},
        // GAZELLE: one tap of L and of E shows every slot of each
        {"repeated letters reveal all their slots", 4, "LE", false, false, 0, "___ELLE", "Good guess!"},
        {"a letter tapped again counts once", 1, "BBBB", false, false, 1, "____",
         "Oops! That letter is not in the word."},
        {"only letters count", 1, "s?1", false, false, 0, "____", ""},
    };
    for (const Round &r : rounds) {
        SCOPED_TRACE(r.name);
        Random::setForTesting(std::make_unique<ScriptedRandom>(QList<quint32>{quint32(r.entry)}));
        GuessWordState game;
        game.startGame();
        for (const QChar c : r.taps)
            game.handleGuess(QString(c));
        EXPECT_EQ(game.gameOver(), r.over);
        EXPECT_EQ(game.won(), r.won);
        EXPECT_EQ(game.wrongGuesses(), r.wrong);
        EXPECT_EQ(game.wordSlots().join(""), r.shown);
        EXPECT_EQ(game.feedback(), r.feedback);
    }
}

TEST_F(Rules, GuessWordPaysAWonWordOnceAndNextWordStartsAfresh) {
    Random::setForTesting(std::make_unique<ScriptedRandom>(QList<quint32>{1, 1, 1, 1}));
    GuessWordState game;
    EXPECT_EQ(GuessWordState::words().at(3).word.size(), 8);
    game.startGame();
    EXPECT_EQ(game.currentWord(), "SFAX");
    EXPECT_EQ(game.hint(), "A major port city");
    for (const QChar c : QString("SFAX"))
        game.handleGuess(QString(c));
    EXPECT_TRUE(game.won());
    EXPECT_EQ(game.endTitle(), "Congratulations! You Won! \U0001F389");
    EXPECT_EQ(game.endLine(), "The word was: \"SFAX\"");
    EXPECT_EQ(storedScore(), 10);
    EXPECT_EQ(storedLevels(), QStringList{"guessword_SFAX"});

    // Won again: practice, nothing more.
    game.startGame();
    EXPECT_TRUE(game.completed());
    for (const QChar c : QString("SFAX"))
        game.handleGuess(QString(c));
    EXPECT_EQ(storedScore(), 10);

    // "Next Word" mid-round abandons it without a result: counter at 0, every letter untried.
    game.startGame();
    game.handleGuess("B");
    game.handleGuess("S");
    EXPECT_EQ(game.wrongGuesses(), 1);
    game.startGame();
    EXPECT_EQ(game.wrongGuesses(), 0);
    EXPECT_TRUE(game.guessedLetters().isEmpty());
    EXPECT_EQ(game.feedback(), "");
    for (const QVariantMap &letter : game.letters()->records())
        EXPECT_FALSE(letter.value("tried").toBool()) << letter.value("letter").toString();
    EXPECT_EQ(game.letters()->count(), 26);
    // A lost round pays nothing.
    for (const QChar c : QString("BCDEGH"))
        game.handleGuess(QString(c));
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.endTitle(), "Game Over! You Lost. \U0001F614");
    game.handleGuess("S"); // after the end, taps do nothing
    EXPECT_FALSE(game.guessedLetters().contains("S"));
    EXPECT_EQ(storedScore(), 10);
}

// ---- word scramble --------------------------------------------------------------------------

TEST_F(Rules, ScrambleIgnoresCaseAndSpacesRetriesSkipsAndEndsAfterTheTenth) {
    WordScrambleState game;
    game.startGame();
    const auto answer = [&game](const QString &typed) {
        game.setGuess(typed);
        game.submitGuess();
    };
    // 1 TUNIS: wrong, then right; pays once.
    answer("tunsi");
    EXPECT_EQ(game.feedback(), "Incorrect. Try again!");
    EXPECT_EQ(game.feedbackTone(), LevelGameState::Move::Wrong);
    EXPECT_FALSE(game.answered());
    EXPECT_EQ(game.guess(), "tunsi");
    answer(" tu nis ");
    EXPECT_EQ(game.feedback(), "Correct! +10 points");
    EXPECT_EQ(game.feedbackTone(), LevelGameState::Move::Right);
    EXPECT_TRUE(game.completed());
    // Paid on this showing: not practice, and the score line counts the word at once.
    EXPECT_FALSE(game.practice());
    EXPECT_EQ(game.scoreLine(), "Score: 1 / 1");
    answer("TUNIS"); // answered: ignored
    EXPECT_EQ(storedScore(), 10);
    game.moveToNextWord();
    EXPECT_EQ(game.scoreLine(), "Score: 1 / 1");
    EXPECT_EQ(game.guess(), "");
    // 2 CARTHAGE: skipped; then submit and skip do nothing until "Next Word".
    game.skipWord();
    EXPECT_EQ(game.feedback(), "Skipped. The word was: CARTHAGE");
    EXPECT_EQ(game.feedbackTone(), LevelGameState::Move::Skipped);
    EXPECT_EQ(game.scoreLine(), "Score: 1 / 2");
    answer("CARTHAGE");
    game.skipWord();
    EXPECT_EQ(game.feedback(), "Skipped. The word was: CARTHAGE");
    EXPECT_EQ(storedScore(), 10);
    game.moveToNextWord();
    game.moveToNextWord(); // not before an answer
    EXPECT_EQ(game.wordIndex(), 2);
    // 3 and 4 skipped; 5 SIDI BOU SAID typed in lower case with its spaces.
    game.skipWord();
    game.moveToNextWord();
    game.skipWord();
    EXPECT_EQ(game.feedback(), "Skipped. The word was: BARDOMUSEUM");
    game.moveToNextWord();
    EXPECT_EQ(game.currentWord(), "SIDIBOUSAID");
    EXPECT_EQ(game.scrambled().size(), 11);
    answer("sidi bou said");
    EXPECT_EQ(game.feedback(), "Correct! +10 points");
    // A tab is not a space.
    game.moveToNextWord();
    answer("J\tEM");
    EXPECT_EQ(game.feedback(), "Incorrect. Try again!");
    answer("jem");
    for (int w = 6; w < 10; ++w) {
        game.moveToNextWord();
        game.skipWord();
    }
    EXPECT_EQ(game.scoreLine(), "Score: 3 / 10");
    EXPECT_FALSE(game.gameOver());
    game.moveToNextWord();
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.finalLine(), "Your final score: 3 out of 10 words correct!");
    EXPECT_EQ(storedScore(), 30);
    EXPECT_EQ(storedLevels(),
              (QStringList{"wordscramble_TUNIS", "wordscramble_SIDIBOUSAID", "wordscramble_JEM"}));

    // Played again: the solved words are practice; skips, practice and wrong guesses pay nothing.
    game.startGame();
    EXPECT_EQ(game.wordIndex(), 0);
    EXPECT_TRUE(game.completed());
    EXPECT_TRUE(game.practice());
    answer("TUNIS");
    EXPECT_EQ(game.feedback(), "Correct! (Practice)");
    EXPECT_EQ(game.runScore(), 0);
    EXPECT_EQ(storedScore(), 30);
}

// ---- culinary challenge ---------------------------------------------------------------------

TEST_F(Rules, CulinaryTilesLimitsChecksAndCycles) {
    CulinaryChallengeScreenState game;
    const QStringList tileCounts{"Couscous 9", "Brik 10", "Lablabi 10"};
    const auto pick = [&game](const QStringList &names) {
        for (const QString &name : names)
            game._toggleIngredient(name);
    };
    EXPECT_EQ(game.dishName() + " " + QString::number(game.offered()->count()), tileCounts.at(0));
    EXPECT_FALSE(game.canSubmit());
    EXPECT_EQ(game.checkLabel(), "Check Answer");

    // The limit is the dish's count; a picked tile unpicks.
    pick({"Spices", "Rice", "Meat", "Semolina", "Vegetables"});
    EXPECT_EQ(game.selected(), (QStringList{"Spices", "Rice", "Meat", "Semolina"}));
    pick({"Rice", "Vegetables"});
    EXPECT_EQ(game.selectedLine(), "Selected: Spices, Meat, Semolina, Vegetables");
    game._submitAnswer();
    game._submitAnswer(); // a second tap judges nothing more
    EXPECT_TRUE(game.correct());
    EXPECT_EQ(game.resultTitle(), "Correct!");
    EXPECT_EQ(game.messageLine(), "You earned 10 points!");
    EXPECT_EQ(game.runScore(), 10);
    EXPECT_EQ(storedScore(), 10);
    EXPECT_TRUE(game.completed());
    EXPECT_EQ(game.checkLabel(), "Completed");

    // Brik with fewer than needed: wrong, with the full list.
    game._nextDish();
    game._nextDish(); // only after a check
    EXPECT_EQ(game.dishName() + " " + QString::number(game.offered()->count()), tileCounts.at(1));
    EXPECT_FALSE(game.completed());
    pick({"Egg", "Tuna"});
    game._submitAnswer();
    EXPECT_FALSE(game.correct());
    EXPECT_EQ(game.resultTitle(), "Try Again!");
    EXPECT_EQ(game.correctLine(), "Correct ingredients: Warka dough, Egg, Tuna, Capers, Parsley");
    EXPECT_EQ(game.messageLine(), "Try again for practice.");
    // Tiles still toggle after the check.
    pick({"Capers"});
    EXPECT_EQ(game.selected().size(), 3);

    game._nextDish();
    EXPECT_EQ(game.dishName() + " " + QString::number(game.offered()->count()), tileCounts.at(2));
    game._submitAnswer(); // nothing picked: nothing to check
    EXPECT_FALSE(game.submitted());
    pick({"Chicken"});
    game._submitAnswer();
    game._nextDish();

    // After the third, the first again, shuffled anew, nothing picked, and it has paid.
    EXPECT_EQ(game.dishName(), "Couscous");
    EXPECT_TRUE(game.selected().isEmpty());
    EXPECT_TRUE(game.completed());
    EXPECT_EQ(game.checkLabel(), "Completed");
    pick({"Meat", "Vegetables", "Cheese", "Spices"});
    game._submitAnswer();
    EXPECT_EQ(game.messageLine(), "You have already completed this level.");
    for (int dish = 0; dish < 2; ++dish) {
        game._nextDish();
        pick({"Rice"});
        game._submitAnswer();
    }
    game._nextDish();
    pick({"Semolina", "Vegetables", "Meat", "Spices"});
    game._submitAnswer();
    EXPECT_TRUE(game.correct());
    EXPECT_EQ(game.messageLine(), "Correct again \u2014 no new points for this dish.");
    EXPECT_EQ(game.runScore(), 10);
    EXPECT_EQ(storedScore(), 10);
}

// Taps on every control, in every state, as fast as they come: nothing pays twice.
TEST_F(Rules, RapidTapsPayEachLevelOnce) {
    GameScreenState quiz;
    quiz._startGame();
    for (int i = 0; i < 20; ++i) {
        quiz._checkAnswer(i % 4);
        quiz._nextQuestion();
    }
    CulinaryChallengeScreenState dishes;
    for (int i = 0; i < 30; ++i) {
        for (const QString &name : CulinaryChallengeScreenState::dishes().at(dishes.dishIndex()).ingredients)
            dishes._toggleIngredient(name);
        dishes._submitAnswer();
        dishes._submitAnswer();
        dishes._nextDish();
        dishes._nextDish();
    }
    const QStringList levels = storedLevels();
    EXPECT_EQ(storedScore(), 10 * int(levels.size()));
    EXPECT_EQ(levels.size(), QSet<QString>(levels.cbegin(), levels.cend()).size());
    EXPECT_EQ(dishes.runScore(), 30);
}

} // namespace
