// What the screens asked of the window while a test ran: the dialogs (answered at once with
// `answer`, or left open for the test when it is empty) and the transient messages.
#pragma once

#include "Overlay.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class OverlayRecorder {
public:
    OverlayRecorder() {
        m_dialogs = QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                                     [this](int request, Overlay::Dialog, const QVariantMap &data) {
                                         asked.append(data);
                                         if (answer)
                                             Overlay::instance()->answer(request, *answer);
                                         else
                                             open.append(request);
                                     });
        m_messages = QObject::connect(Overlay::instance(), &Overlay::messageRequested,
                                      [this](const QString &text, Overlay::Tone tone, int) {
                                          messages.append(text);
                                          tones.append(tone);
                                      });
    }
    ~OverlayRecorder() {
        QObject::disconnect(m_dialogs);
        QObject::disconnect(m_messages);
    }
    OverlayRecorder(const OverlayRecorder &) = delete;
    OverlayRecorder &operator=(const OverlayRecorder &) = delete;

    QStringList titles() const {
        QStringList out;
        for (const QVariantMap &data : asked)
            out.append(data.value(QStringLiteral("title")).toString());
        return out;
    }

    std::optional<Overlay::Answer> answer = Overlay::Answer::Accepted;
    QList<QVariantMap> asked;
    QList<int> open;
    QStringList messages;
    QList<Overlay::Tone> tones;

private:
    QMetaObject::Connection m_dialogs;
    QMetaObject::Connection m_messages;
};
