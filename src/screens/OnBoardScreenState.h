#pragma once

#include "ScreenState.h"

#include <QTimer>

// The splash. While it is shown the system bars are hidden; if nobody has replaced it when its
// fallback timer fires, it opens the login screen itself (the session check took too long).
class OnBoardScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fallbackMs READ fallbackMs WRITE setFallbackMs NOTIFY fallbackMsChanged)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY timerRunningChanged)

public:
    explicit OnBoardScreenState(QObject *parent = nullptr);
    ~OnBoardScreenState() override;

    int fallbackMs() const { return m_timer.interval(); }
    void setFallbackMs(int ms);
    bool timerRunning() const { return m_timer.isActive(); }

    // When the splash is first shown.
    Q_INVOKABLE void start();

signals:
    void fallbackMsChanged();
    void timerRunningChanged();

private:
    void onTimeout();
    void leave(bool notify);

    QTimer m_timer;
    bool m_immersive = false;
};
