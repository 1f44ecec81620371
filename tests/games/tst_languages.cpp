// The games and the app's built-in content in French and Arabic: each word game plays with the
// language's words and letters, a level keeps its English key whatever the language, and every
// built-in text has its French and Arabic translation.
#include "GamesTestSupport.h"

#include "ContactsDirectory.h"
#include "CulinaryChallengeScreenState.h"
#include "Destinations.h"
#include "GameLetters.h"
#include "GameScreenState.h"
#include "GuessWordState.h"
#include "GuideRules.h"
#include "InteractiveBookState.h"
#include "Language.h"
#include "TermsAndConditionsPageState.h"
#include "WordScrambleState.h"

#include <QTranslator>

namespace {

class Languages : public GamesTest {
protected:
    void TearDown() override {
        Language::instance().reset();
        GamesTest::TearDown();
    }
    // A round of the guessing game on the word at this position of the language's list.
    static void startOn(GuessWordState &game, int entry) {
        Random::setForTesting(std::make_unique<ScriptedRandom>(QList<quint32>{quint32(entry)}));
        game.startGame();
    }
    static QStringList letterKeys(GuessWordState &game) {
        QStringList out;
        for (const QVariantMap &row : game.letters()->records())
            out.append(row.value("letter").toString());
        return out;
    }
};

TEST_F(Languages, FoldingComparesLettersAsPlayersTypeThem) {
    const struct {
        QString typed;
        QString folded;
    } cases[] = {
        {"amphithéâtre", "AMPHITHEATRE"},
        {"Sidi Bou Saïd", "SIDIBOUSAID"},
        {"ÇA", "CA"},
        {"J\tEM", "J\tEM"},                 // a tab is not a space
        {"أإآٱ", "اااا"},                   // alef with hamza, madda or wasla
        {"مدينة", "مدينه"},                 // taa marbuta
        {"مستشفى", "مستشفي"},               // alef maqsura
        {"مؤرخ", "مورخ"},                   // hamza on waw
        {"قائد", "قايد"},                   // hamza on yaa
        {"مُدَرَّج", "مدرج"},               // short vowels and shadda
        {"صحراء", "صحراء"},                 // the hamza on its own is a letter
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameLetters::fold(c.typed), c.folded) << c.typed;
    // Every key of the Arabic keyboard is a letter on its own, folded to itself.
    const QStringList arabic = GameLetters::alphabet(Language::Arabic);
    EXPECT_EQ(arabic.size(), 29);
    for (const QString &letter : arabic)
        EXPECT_EQ(GameLetters::fold(letter), letter);
}

TEST_F(Languages, GuessWordInFrenchPlaysUnaccentedCapitalsAndShowsTheWordAsWritten) {
    Language::instance().choose(Language::French);
    GuessWordState game;
    startOn(game, 8); // AMPHITHÉÂTRE
    EXPECT_EQ(game.currentWord(), "AMPHITHEATRE");
    EXPECT_EQ(game.hint(), "Monument d'El Jem");
    EXPECT_EQ(letterKeys(game).join(""), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_FALSE(game.rightToLeft());
    // Typed keys fold: é is E, a lower-case letter its capital; other keys are not letters.
    EXPECT_TRUE(game.typeLetter("é"));
    EXPECT_TRUE(game.typeLetter("a"));
    EXPECT_FALSE(game.typeLetter("?"));
    EXPECT_FALSE(game.typeLetter("ب"));
    EXPECT_EQ(game.wordSlots().join(""), "A______EA__E");
    EXPECT_EQ(game.feedback(), "Bien vu !");
    EXPECT_EQ(game.wordSpoken(), "Mot : A vide vide vide vide vide vide E A vide vide E");
    for (const QChar c : QString("MPHITR"))
        game.handleGuess(QString(c));
    EXPECT_TRUE(game.won());
    EXPECT_EQ(game.endTitle(), "Félicitations ! Vous avez gagné ! \U0001F389");
    EXPECT_EQ(game.endLine(), "Le mot était : « AMPHITHÉÂTRE »");
    // The level is the English word's.
    EXPECT_EQ(storedLevels(), QStringList{"guessword_AMPHITHEATER"});
    EXPECT_EQ(storedScore(), 10);
}

TEST_F(Languages, GuessWordInArabicPlaysArabicLettersRightToLeftAndFoldsTheirVariants) {
    Language::instance().choose(Language::Arabic);
    GuessWordState game;
    startOn(game, 7); // القيروان
    EXPECT_TRUE(game.rightToLeft());
    EXPECT_EQ(game.currentWord(), "القيروان");
    EXPECT_EQ(game.hint(), "مدينة مقدسة تشتهر بجامعها وزرابيها");
    EXPECT_EQ(letterKeys(game), GameLetters::alphabet(Language::Arabic));
    // Latin letters are no keys here; أ typed on a keyboard is ا.
    EXPECT_FALSE(game.typeLetter("A"));
    EXPECT_TRUE(game.typeLetter("أ"));
    EXPECT_EQ(game.wordSlots(), (QStringList{"ا", "_", "_", "_", "_", "_", "ا", "_"}));
    EXPECT_EQ(game.feedback(), "تخمين موفّق!");
    for (const QString &letter : {"ل", "ق", "ي", "ر", "و", "ن"})
        game.handleGuess(letter);
    EXPECT_TRUE(game.won());
    // Found: the word is shown joined.
    EXPECT_EQ(game.endLine(), "الكلمة هي: «القيروان»");
    EXPECT_EQ(storedLevels(), QStringList{"guessword_KAIROUAN"});
}

TEST_F(Languages, AWordWonInOneLanguageIsPracticeInEveryOther) {
    {
        GuessWordState english;
        startOn(english, 1); // SFAX
        for (const QChar c : QString("SFAX"))
            english.handleGuess(QString(c));
        ASSERT_EQ(storedLevels(), QStringList{"guessword_SFAX"});
    }
    for (const Language::Code language : {Language::French, Language::Arabic}) {
        Language::instance().choose(language);
        GuessWordState game;
        startOn(game, 1);
        EXPECT_EQ(game.levelId(), "SFAX");
        EXPECT_TRUE(game.completed()) << Language::tag(language).toStdString();
        for (const QChar c : game.currentWord())
            game.handleGuess(QString(c));
        EXPECT_TRUE(game.won());
    }
    EXPECT_EQ(storedScore(), 10);
    EXPECT_EQ(storedLevels(), QStringList{"guessword_SFAX"});
}

TEST_F(Languages, ScrambleInArabicAcceptsTheLettersVariantsAndShowsTheJoinedWord) {
    Language::instance().choose(Language::Arabic);
    WordScrambleState game;
    game.startGame();
    const auto answer = [&game](const QString &typed) {
        game.setGuess(typed);
        game.submitGuess();
    };
    EXPECT_EQ(game.currentWord(), "تونس");
    // Drawn apart, one isolated letter at a time.
    EXPECT_EQ(game.scrambledShown().size(), 7);
    EXPECT_EQ(game.scrambledShown().split(' ').size(), 4);
    answer("تونس");
    EXPECT_EQ(game.feedback(), "إجابة صحيحة! +10 نقاط");
    EXPECT_EQ(game.revealedWord(), "تونس");
    for (int w = 1; w < 6; ++w) {
        game.moveToNextWord();
        game.skipWord();
    }
    EXPECT_EQ(game.feedback(), "تمّ التخطّي. الكلمة هي: الجم");
    game.moveToNextWord();
    // مدينة typed with ه for its final ة.
    EXPECT_EQ(game.levelId(), "MEDINA");
    answer("مدينه");
    EXPECT_EQ(game.revealedWord(), "مدينة");
    EXPECT_EQ(storedLevels(), (QStringList{"wordscramble_TUNIS", "wordscramble_MEDINA"}));
}

TEST_F(Languages, ScrambleInFrenchTakesTheWordWithOrWithoutItsAccents) {
    Language::instance().choose(Language::French);
    WordScrambleState game;
    game.startGame();
    for (int w = 0; w < 4; ++w) {
        game.skipWord();
        game.moveToNextWord();
    }
    EXPECT_EQ(game.currentWord(), "SIDIBOUSAID");
    game.setGuess("sidi bou saïd");
    game.submitGuess();
    EXPECT_EQ(game.feedback(), "Bonne réponse ! +10 points");
    EXPECT_EQ(game.revealedWord(), "SIDI BOU SAÏD");
    game.moveToNextWord();
    game.moveToNextWord();
    game.skipWord();
    game.moveToNextWord();
    EXPECT_EQ(game.currentWord(), "MEDINA");
    game.setGuess("medina");
    game.submitGuess();
    EXPECT_EQ(game.revealedWord(), "MÉDINA");
    // Keys of the English words: the same as English play stores.
    EXPECT_EQ(storedLevels(), (QStringList{"wordscramble_SIDIBOUSAID", "wordscramble_MEDINA"}));
    EXPECT_EQ(game.scoreLine(), "Score : 2 / 7");
}

TEST_F(Languages, QuizAndDishesShowTheLanguageAndKeepTheirEnglishKeys) {
    Language::instance().choose(Language::Arabic);
    GameScreenState quiz;
    quiz._startGame();
    EXPECT_EQ(quiz.questionText(), "ما معنى VORQ، الجهة المنظِّمة لمؤتمر TALVOR 2025؟");
    const QList<Answer> &shown = quiz.shownAnswers();
    const int right = int(std::find_if(shown.cbegin(), shown.cend(), [](const Answer &a) { return a.isCorrect; }) -
                          shown.cbegin());
    EXPECT_EQ(quiz.answers()->records().at(right).value("answerText").toString(),
              "المنظمة التطوعية للبحث والجودة (\u2068Voluntary Organisation for Research and Quality\u2069)");
    quiz._checkAnswer(right);
    EXPECT_EQ(quiz.feedback(), "إجابة صحيحة! +10 نقاط");
    // A new language rewrites what is on screen at once, in the same order.
    Language::instance().choose(Language::French);
    EXPECT_EQ(quiz.feedback(), "Bonne réponse ! +10 points");
    EXPECT_EQ(quiz.answers()->records().at(right).value("answerText").toString(),
              "Organisation bénévole pour la recherche et la qualité (Voluntary Organisation for Research and "
              "Quality)");

    CulinaryChallengeScreenState dishes;
    EXPECT_EQ(dishes.dishName(), "Couscous");
    EXPECT_EQ(dishes.dishDescription(),
              "Plat traditionnel d'Afrique du Nord à base de semoule cuite à la vapeur");
    for (const QString &name : CulinaryChallengeScreenState::dishes().at(0).ingredients)
        dishes._toggleIngredient(name);
    EXPECT_EQ(dishes.selectedLine(), "Sélection : Semoule, Légumes, Viande, Épices");
    dishes._submitAnswer();
    EXPECT_EQ(storedLevels(), (QStringList{"vorq_" + GameScreenState::questions().at(0).text, "culinary_Couscous"}));
}

TEST_F(Languages, SeededEmergencyNumbersShowInTheLanguageAndTypedOnesAsTyped) {
    Language::instance().choose(Language::French);
    const auto &seeded = GuideRules::defaultEmergencyNumbers();
    ASSERT_EQ(seeded.size(), 5);
    // Stored in English, as always.
    EXPECT_EQ(seeded.at(0).second,
              "Emergency: 197\nGeneral: 717-800-00\nFor immediate police assistance and emergency situations.");
    const auto police = GuideRules::shownDefault(seeded.at(0).first, seeded.at(0).second);
    ASSERT_TRUE(police);
    EXPECT_EQ(police->first, "Police (Police nationale)");
    EXPECT_EQ(police->second, "Urgence : 197\nStandard : 717-800-00\nPour une intervention immédiate de la police "
                              "et les situations d'urgence.");
    const auto samu = GuideRules::shownDefault(seeded.at(3).first, seeded.at(3).second);
    ASSERT_TRUE(samu);
    EXPECT_EQ(samu->second, "Urgence : 190\nPour les urgences médicales et les ambulances.");
    // An item an organiser changed, or typed, is shown as it is.
    EXPECT_FALSE(GuideRules::shownDefault(seeded.at(0).first, "Emergency: 197"));
    EXPECT_FALSE(GuideRules::shownDefault("Police", seeded.at(0).second));
}

// Every built-in text, with its context, as the app shows it.
QList<std::pair<const char *, QString>> builtInTexts() {
    QList<std::pair<const char *, QString>> out;
    for (const Question &q : GameScreenState::questions()) {
        out.append({"GameScreenState", q.text});
        for (const Answer &a : q.answers)
            out.append({"GameScreenState", a.text});
    }
    for (const auto &dish : CulinaryChallengeScreenState::dishes()) {
        out.append({"CulinaryChallengeScreenState", dish.name});
        out.append({"CulinaryChallengeScreenState", dish.description});
        for (const QString &i : dish.ingredients)
            out.append({"CulinaryChallengeScreenState", i});
    }
    for (const QString &decoy : CulinaryChallengeScreenState::decoys())
        out.append({"CulinaryChallengeScreenState", decoy});
    for (const auto &chapter : InteractiveBookState::chapterTable()) {
        out.append({"InteractiveBookState", chapter.name});
        out.append({"InteractiveBookState", chapter.description});
    }
    for (const QVariantMap &term : TermsAndConditionsPageState::termItems()) {
        out.append({"TermsAndConditionsPageState", term.value("title").toString()});
        out.append({"TermsAndConditionsPageState", term.value("content").toString()});
    }
    for (const GuideCategory &category : GuideRules::categories()) {
        out.append({"GuideRules", category.name});
        out.append({"GuideRules", category.description});
    }
    for (const auto &item : GuideRules::defaultEmergencyTable()) {
        out.append({"GuideRules", QString::fromUtf8(item.title)});
        out.append({"GuideRules", QString::fromUtf8(item.note)});
    }
    for (const auto &contact : ContactsDirectory::defaultContacts())
        out.append({"ContactsDirectory", contact.role()});
    for (const auto &[name, number] : ContactsDirectory::emergencyNumbers())
        out.append({"ContactsDirectory", name});
    for (const QList<QVariantMap> *list : {&Destinations::recommended(), &Destinations::top()})
        for (const QVariantMap &d : *list) {
            for (const char *key : {"title", "location", "category", "longDescription", "address", "openingHours",
                                    "entranceFee"})
                out.append({"Destinations", d.value(QLatin1String(key)).toString()});
            for (const char *key : {"highlights", "tips"})
                for (const QString &text : d.value(QLatin1String(key)).toStringList())
                    out.append({"Destinations", text});
        }
    for (const QString &chip : Destinations::categoryChips())
        out.append({"Destinations", chip});
    return out;
}

TEST_F(Languages, EveryBuiltInTextHasAFrenchAndAnArabicTranslation) {
    const auto texts = builtInTexts();
    EXPECT_GT(texts.size(), 200);
    for (const char *tag : {"fr", "ar"}) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/talvor_%1.qm").arg(QLatin1String(tag))));
        for (const auto &[context, text] : texts)
            EXPECT_FALSE(catalogue.translate(context, text.toUtf8().constData()).isEmpty())
                << tag << " " << context << ": " << text;
    }
    // The word games' lists: ten words in each language, each on an English word's level.
    for (const Language::Code language : {Language::French, Language::Arabic}) {
        const auto guess = GuessWordState::wordsFor(language);
        const auto english = GuessWordState::wordsFor(Language::English);
        ASSERT_EQ(guess.size(), english.size());
        for (qsizetype i = 0; i < guess.size(); ++i) {
            EXPECT_EQ(guess.at(i).key, english.at(i).key);
            EXPECT_FALSE(guess.at(i).hint.isEmpty());
            // Every letter of the word is a key of the language's keyboard.
            for (const QChar c : GameLetters::fold(guess.at(i).word))
                EXPECT_TRUE(GameLetters::alphabet(language).contains(QString(c))) << guess.at(i).word;
        }
        const auto scramble = WordScrambleState::wordsFor(language);
        const auto englishScramble = WordScrambleState::wordsFor(Language::English);
        ASSERT_EQ(scramble.size(), englishScramble.size());
        for (qsizetype i = 0; i < scramble.size(); ++i) {
            EXPECT_EQ(scramble.at(i).key, englishScramble.at(i).key);
            for (const QChar c : GameLetters::fold(scramble.at(i).word))
                EXPECT_TRUE(GameLetters::alphabet(language).contains(QString(c))) << scramble.at(i).word;
        }
    }
}

} // namespace
