#include "PollPacing.h"

#include <algorithm>
#include <cmath>

PollPacing::PollPacing(bool publishedCopy, std::function<int(int)> random)
    : m_copy(publishedCopy)
    , m_random(std::move(random))
    , m_every(publishedCopy ? firstEveryWithCopy : 1)
    , m_wait(m_every > 1 ? m_random(int(m_every)) : 0) {}

PollPacing::Source PollPacing::next() {
    if (m_wait <= 0)
        return Source::Api;
    --m_wait;
    return m_copy ? Source::PublishedCopy : Source::Nothing;
}

void PollPacing::apiAnswered(bool pushedBack) {
    if (pushedBack) {
        m_pushedBackOnce = true;
        m_every = std::min(maxEvery, m_every * growth);
        // Never at the next check, and devices refused in the same minute come back at different
        // checks: after half to one and a half times the new spacing.
        const int every = int(std::lround(m_every));
        m_wait = std::max(1, every / 2 + m_random(every + 1));
        return;
    }
    m_every = std::max(1.0, m_every - (m_pushedBackOnce ? narrowing : 1.0));
    scheduleAfterRead();
}

void PollPacing::scheduleAfterRead() {
    // A spacing of 7.3 checks is 7 checks seven times in ten and 8 the other three.
    const int whole = int(std::floor(m_every));
    const double fraction = m_every - whole;
    const bool longer = fraction > 0 && m_random(1000) < int(std::lround(fraction * 1000));
    m_wait = whole + (longer ? 1 : 0) - 1;
}
