// Formulas typed as USER_ENTERED input: arithmetic, text concatenation, comparisons and a few functions
// (SUM, CONCATENATE, LEN, UPPER, LOWER, ABS). Cell references and named ranges are not modelled: they give
// #NAME?, as an unknown name does in the service.
#pragma once

#include "CellValue.h"

#include <QString>

namespace emu {

// The cell of a formula ("=3/2"): its result, or #ERROR! when it does not parse.
Cell formulaCell(const QString &formula);

} // namespace emu
