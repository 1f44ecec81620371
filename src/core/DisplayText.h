#pragma once

#include <QString>

// Text from outside (the spreadsheet, the directory, stored preferences) made fit to be drawn. Only
// what is shown changes: stored values and what the code compares stay as they were read.
namespace DisplayText {

// The longest text a list's card draws, and the longest a screen draws where the user opens one
// text (Google's own limit for a cell, so nothing the spreadsheet holds is cut there).
inline constexpr qsizetype listLimit = 2000;
inline constexpr qsizetype wholeLimit = 50000;

// Without the direction controls that reorder what follows them (embeddings, overrides, isolates
// and their ends, U+202A-U+202E, U+2066-U+2069): "evil" behind a right-to-left override no longer
// shows as "live". Each text is drawn as a paragraph of its own, which isolates its direction.
QString isolated(const QString &text);
// Isolated and cut at `limit` characters with an ellipsis (never inside a surrogate pair).
QString brief(const QString &text, qsizetype limit = listLimit);
inline QString whole(const QString &text) { return brief(text, wholeLimit); }

} // namespace DisplayText
