#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>

// The letters the word games are played with in each language, and how a typed or tapped text is
// compared with a word: Latin letters in capitals without their accents (É, È, Ê → E; Ç → C), and
// the Arabic letters whose variants a player would not tell apart folded into one (أ إ آ ٱ → ا,
// ؤ → و, ئ ى → ي, ة → ه), short vowels and the tatweel dropped. Spaces go; nothing else does (a tab
// is not a space).
namespace GameLetters {

// A to Z for English and French; the 28 letters of the Arabic alphabet and the hamza for Arabic,
// in their isolated forms.
QStringList alphabet(Language::Code language);

// The text as the games compare it.
QString fold(const QString &text);

// The letters of a shown word, one per position of its folded form: the Arabic letter as written
// (ة stays ة), the Latin letter as its unaccented capital.
QStringList slotLetters(const QString &shown, Language::Code language);

} // namespace GameLetters
