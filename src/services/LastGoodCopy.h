#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

// A screen's last good copy of what it lists, kept in the preferences so that the screen opens at
// once from what was read last, and what the screen says while it shows that copy offline.
//
// The copy is a JSON array under `key` (the text of its compact encoding, as "cached_events" always
// was) and the moment of the read it came from under `key + "_updated"` (milliseconds since 1970).
// A stored value of another shape is no copy at all.
//
// The screen's load calls loadStarted() (after offlineCopyAfter without an answer, `showCopy` runs
// when there is a copy to show), then loadSucceeded() or loadFailed(). A failure that found no
// connection turns the line on ("Offline · updated 10:42", congress time) and reads again in the
// background with the back-off, and at once when the network comes back (Connectivity::cameBack),
// until a read succeeds.
class Device;

class LastGoodCopy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen's state owns its copy")
    // Showing the copy because the network is not there.
    Q_PROPERTY(bool offline READ offline NOTIFY changed)
    // "Offline · updated 10:42" (without the time when the copy's moment is unknown).
    Q_PROPERTY(QString line READ line NOTIFY changed)
    // The read in the background is running.
    Q_PROPERTY(bool retrying READ retrying NOTIFY changed)

public:
    LastGoodCopy(QString key, QObject *parent = nullptr);

    QString key() const { return m_key; }
    QString updatedKey() const { return m_key + QStringLiteral("_updated"); }

    // The stored copy; nothing when there is none or it is not a JSON array.
    std::optional<QJsonArray> read() const;
    // When the copy was read, or 0 when unknown.
    qint64 updatedAt() const;
    // Stores the copy of a read that succeeded now (an unchanged copy is not written again).
    void store(const QJsonArray &copy);
    // The same with the copy already encoded (compact JSON of an array).
    void storeEncoded(const QString &encoded);

    bool offline() const { return m_offline; }
    QString line() const;
    bool retrying() const { return m_retrying; }

    // What reading again means for this screen (a load that keeps the copy on screen).
    void setReadAgain(std::function<void()> readAgain) { m_readAgain = std::move(readAgain); }

    void loadStarted(std::function<void()> showCopy);
    void loadSucceeded();
    // Returns true when the failure found no connection (the screen shows its copy, or its error view
    // when it has none, and the background reads go on).
    bool loadFailed(const QString &error);

    // Records (objects of texts) as stored: nothing unless `list` is an array of objects; values that
    // are not texts, numbers or booleans are left out.
    static std::optional<QList<QVariantMap>> recordsFrom(const QJsonValue &list);
    static QJsonArray arrayOf(const QList<QVariantMap> &records);

    // A failure that reached no server, in any wrapping (or any failure while the device's requests find
    // no server).
    static bool isNoConnection(const QString &error);
    // "Offline · updated 10:42" for a copy read at `updatedAt` (ms since 1970; 0: unknown).
    static QString lineFor(qint64 updatedAt);

    // "Try again" of the line: reads again now.
    Q_INVOKABLE void _tryAgain();

signals:
    void changed();

private:
    void scheduleRetry();
    void setOffline(bool offline);

    QString m_key;
    bool m_offline = false;
    bool m_retrying = false;
    int m_failures = 0;
    std::function<void()> m_readAgain;
    std::function<void()> m_showCopy;
    QTimer m_grace;
    QTimer m_retry;
    // The device of the screen: the timers' work runs for it (bench/fleet).
    std::weak_ptr<Device> m_device;
};
