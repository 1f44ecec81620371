#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// How many of the signed-in user's writes of some kinds wait in the outbox, for the screen that
// made them: "2 waiting to be sent", with "Send now".
class OutboxCount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen's state owns its count")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)

public:
    // No kinds: every kind.
    explicit OutboxCount(QStringList kinds = {}, QObject *parent = nullptr);

    int count() const;
    QString line() const;
    bool sending() const;
    static QString lineFor(int count);

    Q_INVOKABLE void _sendNow();

signals:
    void changed();

private:
    QStringList m_kinds;
};
