#pragma once

#include "Navigation.h"
#include "Overlay.h"
#include "ScreenId.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What the screens asked of the window while it lives: transient messages, dialogs and navigation.
// Dialogs are answered at once with `answer`; without one they stay open (in `open`) for the test
// to answer.
//
//     OverlayRecorder window;                                   // dialogs stay open
//     OverlayRecorder overlay{Overlay::Answer::Accepted};       // every dialog accepted
class OverlayRecorder {
public:
    struct Message {
        QString text;
        Overlay::Tone tone;
    };
    struct Dialog {
        int request;
        Overlay::Dialog kind;
        QVariantMap data;
    };
    struct Push {
        ScreenId::Id screen;
        QVariantMap arguments;
    };

    OverlayRecorder() : OverlayRecorder(std::nullopt) {}
    explicit OverlayRecorder(std::optional<Overlay::Answer> answerWith) : answer(answerWith) {
        m_connections.append(QObject::connect(Overlay::instance(), &Overlay::messageRequested,
                                              [this](const QString &text, Overlay::Tone tone, int) {
                                                  messages.append({text, tone});
                                              }));
        m_connections.append(
            QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                             [this](int request, Overlay::Dialog kind, const QVariantMap &data) {
                                 dialogs.append({request, kind, data});
                                 if (answer)
                                     Overlay::instance()->answer(request, *answer);
                                 else
                                     open.append(request);
                             }));
        m_connections.append(
            QObject::connect(Navigation::instance(), &Navigation::pushRequested,
                             [this](ScreenId::Id screen, const QUrl &, const QVariantMap &arguments) {
                                 pushes.append({screen, arguments});
                             }));
        m_connections.append(QObject::connect(
            Navigation::instance(), &Navigation::clearAllRequested,
            [this](ScreenId::Id screen, const QUrl &, const QVariantMap &) { clearedTo.append(screen); }));
    }
    ~OverlayRecorder() {
        for (const QMetaObject::Connection &connection : std::as_const(m_connections))
            QObject::disconnect(connection);
    }
    OverlayRecorder(const OverlayRecorder &) = delete;
    OverlayRecorder &operator=(const OverlayRecorder &) = delete;

    QStringList texts() const {
        QStringList out;
        for (const Message &message : messages)
            out.append(message.text);
        return out;
    }
    QList<Overlay::Tone> tones() const {
        QList<Overlay::Tone> out;
        for (const Message &message : messages)
            out.append(message.tone);
        return out;
    }
    QStringList dialogTitles() const {
        QStringList out;
        for (const Dialog &dialog : dialogs)
            out.append(dialog.data.value(QStringLiteral("title")).toString());
        return out;
    }

    std::optional<Overlay::Answer> answer;
    QList<Message> messages;
    QList<Dialog> dialogs;
    // The dialogs asked for while there was no `answer`, not yet answered by the test.
    QList<int> open;
    QList<Push> pushes;
    QList<ScreenId::Id> clearedTo;

private:
    QList<QMetaObject::Connection> m_connections;
};
