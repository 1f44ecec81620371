#include "OnBoardScreenState.h"

#include "AuthWrapper.h"
#include "Navigation.h"
#include "Platform.h"

namespace {
int &configuredFallback() {
    static int ms = [] {
        bool ok = false;
        const int env = qEnvironmentVariableIntValue("TALVOR_SPLASH_FALLBACK_MS", &ok);
        return ok && env >= 0 ? env : OnBoardScreenState::defaultFallbackMs;
    }();
    return ms;
}
} // namespace

OnBoardScreenState::OnBoardScreenState(QObject *parent)
    : ScreenState(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(configuredFallback());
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

int OnBoardScreenState::configuredFallbackMs() {
    return configuredFallback();
}

void OnBoardScreenState::setConfiguredFallbackMs(int ms) {
    configuredFallback() = ms;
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
    Navigation::instance()->replace(AuthWrapper::loginScreenUrl());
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
