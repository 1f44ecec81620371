#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What every screen's state shares: whether its screen is still the one shown. The view keeps
// `shown` bound; a result that arrives after the screen went away (destroyed, or on its way out
// of the stack) must change nothing.
class ScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen makes its own state")
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    explicit ScreenState(QObject *parent = nullptr)
        : QObject(parent) {}

    bool shown() const { return m_shown; }
    void setShown(bool shown) {
        if (shown == m_shown)
            return;
        m_shown = shown;
        emit shownChanged();
    }

    // For the checks after each co_await: the state still exists and its screen is shown.
    template <typename T> static bool stillShown(const QPointer<T> &state) { return state && state->shown(); }

signals:
    void shownChanged();

private:
    bool m_shown = true;
};
