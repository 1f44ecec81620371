// A1 notation: parsing a range against a spreadsheet, bounding it by the grid, and the normalised text the
// service echoes ("Sheet1!A1:Z1000", "'My Sheet'!B2").
#pragma once

#include "Store.h"

#include <QString>

namespace emu {

// A parsed A1 range; indices are 0-based, the end is inclusive.
struct A1Range {
    int sheet = 0; // index into Spreadsheet::sheets
    bool wholeSheet = true;
    int r0 = 0, c0 = 0, r1 = 0, c1 = 0;
    bool openRow = true, openCol = true; // the end row / column is not given (bounded by the grid)
    bool single = false;                 // one cell: an anchor for writes
};

struct Bounds {
    int r0, c0, r1, c1;
};

// Throws ApiError "Unable to parse range: ..." for text that is not a range of this spreadsheet.
A1Range parseRange(const Spreadsheet &ss, const QString &text);

// Bounds of a range on its sheet. Open ends stop at the grid; a start outside the grid is an error, and so
// is an explicit end outside it unless `clampEnd`.
Bounds resolve(const Sheet &sheet, const A1Range &r, bool clampEnd);

ApiError gridError(const Sheet &sheet, const QString &range);

QString columnLetters(int index);
QString quoteSheetTitle(const QString &title);
QString rangeText(const Sheet &sheet, const Bounds &b, bool single = false);
// The range as the client asked for it, normalised (used in grid-limit messages).
QString requestedText(const Sheet &sheet, const A1Range &r);

} // namespace emu
