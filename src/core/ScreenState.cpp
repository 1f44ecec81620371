#include "ScreenState.h"

void ScreenState::setShown(bool shown) {
    if (shown || !m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void ScreenState::setLoadStatus(LoadStatus status, const QString &problem) {
    if (status == m_loadStatus && problem == m_loadProblem)
        return;
    m_loadStatus = status;
    m_loadProblem = problem;
    emit loadStatusChanged();
}
