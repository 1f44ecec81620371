#include "Acceleration.h"

#include <cmath>

namespace emu {

void Acceleration::setScale(double scale, qint64 realNowMs) {
    m_emulatedStart = nowMs(realNowMs);
    m_realStart = realNowMs;
    m_scale = scale > 0 && std::isfinite(scale) ? scale : 1.0;
}

qint64 Acceleration::nowMs(qint64 realNowMs) const {
    if (m_realStart == 0)
        return realNowMs;
    return m_emulatedStart + qint64(double(realNowMs - m_realStart) * m_scale);
}

void PublishedCopies::setInterval(qint64 seconds) {
    m_intervalSeconds = std::max<qint64>(0, seconds);
    m_copies.clear();
}

const Sheet *PublishedCopies::sheet(const Spreadsheet &live, qint64 sheetId, qint64 nowMs) {
    const QList<Sheet> *sheets = &live.sheets;
    if (m_intervalSeconds > 0) {
        Copy &copy = m_copies[live.spreadsheetId];
        const qint64 interval = nowMs / (m_intervalSeconds * 1000);
        if (copy.interval != interval) {
            copy.interval = interval;
            copy.sheets = live.sheets; // shared until the live worksheets change
        }
        sheets = &copy.sheets;
    }
    for (const Sheet &sh : *sheets)
        if (sh.sheetId == sheetId)
            return &sh;
    return nullptr;
}

} // namespace emu
