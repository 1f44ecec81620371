// The published CSV of a worksheet: displayed texts, RFC 4180 quoting, CR LF between records.
#pragma once

#include "Store.h"

#include <QString>

namespace emu {

QString csvText(const Sheet &sheet);

} // namespace emu
