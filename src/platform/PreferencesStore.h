#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFile;
class QFileDevice;

// The device's persistent key-value store: texts, integers, booleans and lists of texts.
// A value of another type than asked for reads as absent. Writes return false when they could not
// be made durable (a store that keeps its changes in memory only says so in the log once instead).
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    bool contains(const QString &key) const { return m_values.contains(key); }
    std::optional<QString> getString(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    // The stored value as it is, whatever its type (undefined when absent): for owners that keep
    // what they can of a value written in another shape.
    QJsonValue value(const QString &key) const { return m_values.value(key); }

    bool setString(const QString &key, const QString &value);
    bool setInt(const QString &key, qint64 value);
    bool setBool(const QString &key, bool value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);
    // Several keys in one durable write, all or none: each value as it is, and the keys removed.
    // For owners that move values between keys and must never leave half a move.
    bool setValues(const QJsonObject &changes, const QStringList &removals = {});

protected:
    // Makes `values` durable; on failure the store keeps its previous contents.
    virtual bool persist(const QJsonObject &values) = 0;
    void load(const QJsonObject &values) { m_values = values; }

private:
    bool write(const QString &key, const QJsonValue &value);

    QJsonObject m_values;
};

// The file operations of FilePreferencesStore; tests put in ones that fail or stop part-way.
class PreferencesFileIo {
public:
    virtual ~PreferencesFileIo() = default;
    // Opens the stored file for reading.
    virtual bool openForReading(QFile &file);
    // Writes up to `size` bytes of `data`; returns how many were written (fewer when the disk is full),
    // or -1 with errno set.
    virtual qint64 write(QFileDevice &file, const char *data, qint64 size);
    // Makes what was written durable (fsync); false, with errno set, when the disk did not take it.
    virtual bool sync(QFileDevice &file);
};

// Kept as one JSON file, readable by the user alone. Every write goes to a new file that is only put in
// place once every byte of it is written and on the disk, so a full disk, a failing disk or a crash leaves
// the previous file as it was. A file that is there but cannot be read (no permission, a disk error, a
// folder in its place) is never written over: the store starts empty and keeps its changes in memory until
// the app closes, so whatever the file holds is still there once it can be read again.
class FilePreferencesStore : public PreferencesStore {
public:
    explicit FilePreferencesStore(const QString &path, std::shared_ptr<PreferencesFileIo> io = nullptr);
    // preferences.json in the platform's app-data folder, or in `dataDir`.
    static QString defaultPath();
    static QString pathIn(const QString &dataDir);
    QString path() const { return m_path; }
    // True when the file could not be read and changes are kept in memory only.
    bool isMemoryOnly() const { return m_memoryOnly; }

protected:
    bool persist(const QJsonObject &values) override;

private:
    // Replaces the file with `data`; false and the reason when the previous file was kept.
    bool replaceFile(const QByteArray &data, QString *problem);

    QString m_path;
    std::shared_ptr<PreferencesFileIo> m_io;
    bool m_memoryOnly = false;
};

// In memory only; for tests, with writes that can be made to fail.
class MemoryPreferencesStore : public PreferencesStore {
public:
    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(const QJsonObject &values) { load(values); }
    bool failWrites = false;
    int writes = 0;

protected:
    bool persist(const QJsonObject &) override {
        ++writes;
        return !failWrites;
    }
};
