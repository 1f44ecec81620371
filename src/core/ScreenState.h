#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What every screen's state shares.
//
// `shown` is true while the screen is part of the interface: on the navigation stack (not
// necessarily on top) or the page of the home's pager. It turns false, once and for good, when the
// screen starts to leave (popped, replaced, cleared, or its tab left), even while an exit
// transition still draws it. A result that arrives afterwards must change nothing: check
// `stillShown(self)` after every co_await.
//
// `loadStatus` is the screen's main load, which the views bind to the same way everywhere: the
// spinner while Loading, the common error view (naming `loadProblem`, with "Try Again" calling
// `_reload()`) when Failed, the content when Ready. Idle means no load has started.
//
// Operations come in pairs: a public `QCoro::Task<…> loadEvents()` that tests and other C++ await,
// and the invokable `_loadEvents()` the view calls, which starts it and returns at once.
class ScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen makes its own state")
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(LoadStatus loadStatus READ loadStatus NOTIFY loadStatusChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadStatusChanged)
    Q_PROPERTY(QString loadProblem READ loadProblem NOTIFY loadStatusChanged)

public:
    enum class LoadStatus { Idle, Loading, Ready, Failed };
    Q_ENUM(LoadStatus)

    explicit ScreenState(QObject *parent = nullptr)
        : QObject(parent) {}

    bool shown() const { return m_shown; }
    // Only ever to false: a screen that left never comes back (a new one is built instead).
    void setShown(bool shown);

    LoadStatus loadStatus() const { return m_loadStatus; }
    bool loading() const { return m_loadStatus == LoadStatus::Loading; }
    // What could not be loaded, in the words the error view shows; empty unless Failed.
    QString loadProblem() const { return m_loadProblem; }

    // Runs the screen's main load again ("Try Again"); screens with a load override it.
    Q_INVOKABLE virtual void _reload() {}

    // For the checks after each co_await: the state still exists and its screen is shown.
    template <typename T> static bool stillShown(const QPointer<T> &state) { return state && state->shown(); }

signals:
    void shownChanged();
    void loadStatusChanged();

protected:
    void setLoading() { setLoadStatus(LoadStatus::Loading, {}); }
    void setReady() { setLoadStatus(LoadStatus::Ready, {}); }
    void setFailed(const QString &problem) { setLoadStatus(LoadStatus::Failed, problem); }

private:
    void setLoadStatus(LoadStatus status, const QString &problem);

    bool m_shown = true;
    LoadStatus m_loadStatus = LoadStatus::Idle;
    QString m_loadProblem;
};
