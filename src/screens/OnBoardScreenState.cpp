#include "OnBoardScreenState.h"

#include "Navigation.h"
#include "Platform.h"
#include "Timings.h"

OnBoardScreenState::OnBoardScreenState(QObject *parent)
    : ScreenState(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(int(Timings::current().splashFallback.count()));
    connect(&m_timer, &QTimer::timeout, this, &OnBoardScreenState::onTimeout);
    // Going off screen (the gate replaced its page) ends the splash even before it is destroyed.
    connect(this, &ScreenState::shownChanged, this, [this] {
        if (!shown())
            leave(true);
    });
}

OnBoardScreenState::~OnBoardScreenState() {
    leave(false);
}

void OnBoardScreenState::setFallbackMs(int ms) {
    if (ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    emit fallbackMsChanged();
}

void OnBoardScreenState::start() {
    if (m_immersive || !shown())
        return;
    m_immersive = true;
    Platform::instance().systemUi().setMode(SystemUi::Mode::Immersive);
    m_timer.start();
    emit timerRunningChanged();
}

void OnBoardScreenState::onTimeout() {
    emit timerRunningChanged();
    if (!shown())
        return;
    Navigation::instance()->replace(ScreenId::LoginScreen);
}

void OnBoardScreenState::leave(bool notify) {
    const bool wasRunning = m_timer.isActive();
    m_timer.stop();
    if (m_immersive) {
        m_immersive = false;
        Platform::instance().systemUi().setMode(SystemUi::Mode::Manual);
    }
    if (wasRunning && notify)
        emit timerRunningChanged();
}
