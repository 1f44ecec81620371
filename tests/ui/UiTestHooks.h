#pragma once

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVariantMap>

#include <memory>

// Ends a session check that otherwise never answers.
class SessionCheckRelease : public QObject {
    Q_OBJECT
signals:
    void released();
};

// What the QML tests need from C++: a stored session, a local user directory, a pinned date and a
// session check that never answers.
class UiTestHooks : public QObject {
    Q_OBJECT

public:
    explicit UiTestHooks(QObject *parent = nullptr);
    ~UiTestHooks() override;

    // A signed-in user of `role` in the preferences store (the record as the session service keeps it).
    Q_INVOKABLE void storeSession(const QString &role);
    Q_INVOKABLE void clearSession();
    // storeSession, then the root's UserProvider loads it.
    Q_INVOKABLE void loadUser(const QString &role);
    Q_INVOKABLE void hangSessionCheck();
    // Makes a local directory with this CSV the one the app logs in against; returns its URL.
    Q_INVOKABLE QString startDirectory(const QString &csv);
    Q_INVOKABLE void holdDirectory(bool hold);
    // The directory's port stays configured but nothing listens there any more.
    Q_INVOKABLE void stopDirectory();
    Q_INVOKABLE int directoryRequests() const;
    Q_INVOKABLE void setToday(int year, int month, int day);
    // A text in the device's preferences store (a cache, a mark).
    Q_INVOKABLE void setPreference(const QString &key, const QString &value);
    // The gate's minimum wait and the splash's fallback, shortened.
    Q_INVOKABLE void setGateTimings(int gateWaitMs, int splashFallbackMs);
    Q_INVOKABLE void startStopwatch() { m_stopwatch.start(); }
    Q_INVOKABLE qint64 elapsedMs() const { return m_stopwatch.elapsed(); }
    // A message with one action, as a screen's state shows it; actionsTaken() counts the takes.
    Q_INVOKABLE void showMessageWithAction(const QString &text, const QString &actionText);
    Q_INVOKABLE int actionsTaken() const { return m_actionsTaken; }
    // Fresh services and no session, so each test function starts alike.
    Q_INVOKABLE void reset();
    // The app speaks "en", "fr" or "ar" from now on (the views retranslate; reset() goes back to English).
    Q_INVOKABLE void setLanguage(const QString &tag);
    // The English source texts of the French catalogue's entries in `contexts` whose French or
    // Arabic translation differs from them (a text that reads the same in a language cannot tell
    // whether it went through the catalogue); plural texts and texts with placeholders left out.
    Q_INVOKABLE QStringList translatedSources(const QStringList &contexts) const;
    // The addresses handed to the fake URL launcher (a dialled number is "tel:…").
    Q_INVOKABLE QStringList openedUrls() const;
    Q_INVOKABLE void clearOpenedUrls();
    // As when a screen reader is running: Qt's accessibility switched on for the whole process.
    Q_INVOKABLE void startAccessibility();
    // What a screen reader reads of an item through Qt's accessibility interface: its name, its role
    // (a QAccessible::Role, as Accessible.role) and whether it says it can take focus.
    Q_INVOKABLE QVariantMap accessibleOf(QObject *item) const;
    // A screen reader's press of the item; false when it offers no press.
    Q_INVOKABLE bool pressAccessibly(QObject *item);

private:
    std::unique_ptr<talvor::test::DirectoryServer> m_directory;
    QElapsedTimer m_stopwatch;
    int m_actionsTaken = 0;
    std::unique_ptr<SessionCheckRelease> m_hang;
    void releaseHang();
};
