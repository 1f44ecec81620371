#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The one place C++ asks the window for modal dialogs and transient messages. The root view's
// OverlayHost listens and draws them; tests listen to the same signals without any view and answer
// dialogs themselves.
class Overlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The dialogs the host knows how to draw.
    enum class Dialog {
        // "Oops!" with the failure's text and "OK".
        Oops,
        // "Login Failed" and "Try Again".
        LoginFailed,
        // A question with two answers: data holds "title", "text" and optionally "iconName",
        // "iconTone", "acceptText" (default "Delete"), "acceptTone" (default Error), "acceptIcon",
        // "rejectText" (default "Cancel"), "rejectTone" (the colour of its text), "radius" (the
        // corners, default the theme's) and "dismissable" (default true: a tap outside, Escape and
        // back close it unanswered).
        Question,
        // "Emergency Numbers": data holds "numbers" (maps of "name" and "number", one row each) or
        // "groups" (maps of "emergencyLine", "emergencyNumber", "generalLine", "generalNumber" and
        // "noteLine", one card each). Pressing a number reports it through picked().
        EmergencyNumbers,
    };
    Q_ENUM(Dialog)

    // The colour a message or a button is drawn in; the host maps each to the theme's colour.
    enum class Tone { Plain, Error, Success, Warning, Accent };
    Q_ENUM(Tone)

    enum class Answer { Accepted, Rejected, Dismissed };
    Q_ENUM(Answer)

    static Overlay *instance();
    static Overlay *create(QQmlEngine *, QJSEngine *);

    // Opens a dialog; returns its request number, which the host's answer() carries back.
    int showDialog(Dialog kind, const QVariantMap &data = {});
    // Opens a Question and completes with the user's answer. `options` as for Question.
    static QCoro::Task<Answer> ask(QString title, QString text, QVariantMap options = {});
    // A confirmation: true only when the user accepted (any other way of closing is a no).
    static QCoro::Task<bool> confirm(QString title, QString text, QVariantMap options = {});

    // A floating message at the bottom of the window for four seconds.
    Q_INVOKABLE void showMessage(const QString &text, Overlay::Tone tone = Tone::Plain);
    // A message with one action ("Open"), shown long enough to reach it: `action` runs when the user
    // takes it while the message shows. The next message takes its place, and the action with it.
    void showMessage(const QString &text, Tone tone, const QString &actionText, std::function<void()> action);
    // The host reports that the user took the action of message `request`.
    Q_INVOKABLE void _takeAction(int request);

    // The host (or a test) reports how a dialog was closed.
    Q_INVOKABLE void answer(int request, Overlay::Answer answer);
    // The host reports a choice made inside an open dialog (a number pressed), which leaves it open.
    Q_INVOKABLE void pick(int request, const QString &value);
    // Dialogs still waiting for an answer.
    int pendingDialogs() const { return int(m_pending.size()); }

    static constexpr int messageDurationMs = 4000;
    static constexpr int actionMessageDurationMs = 8000;

signals:
    void dialogRequested(int request, Overlay::Dialog kind, const QVariantMap &data);
    void messageRequested(const QString &text, Overlay::Tone tone, int durationMs);
    // Follows messageRequested when the message has an action.
    void messageActionOffered(int request, const QString &actionText);
    void answered(int request, Overlay::Answer answer);
    void picked(int request, const QString &value);

private:
    // Not default-constructible, so QML uses create() and shares the one instance.
    explicit Overlay(QObject *parent)
        : QObject(parent) {}
    // Answers every dialog still open as dismissed (a fresh process state in tests).
    void dismissAll();
    friend void resetOverlay();
    void open(int request, Dialog kind, const QVariantMap &data);

    int m_nextRequest = 1;
    QList<int> m_pending;
    // Requests someone awaits, and their answers until they are taken.
    QSet<int> m_awaited;
    QHash<int, Answer> m_answers;
    // The action of the message shown, if it has one.
    int m_actionRequest = 0;
    std::function<void()> m_action;
};
