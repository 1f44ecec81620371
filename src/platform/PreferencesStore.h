#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The device's persistent key-value store: texts, integers, booleans and lists of texts.
// A value of another type than asked for reads as absent. Writes return false when they could not
// be made durable.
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

protected:
    // Makes `values` durable; on failure the store keeps its previous contents.
    virtual bool persist(const QJsonObject &values) = 0;
    void load(const QJsonObject &values) { m_values = values; }

private:
    bool write(const QString &key, const QJsonValue &value);

    QJsonObject m_values;
};

// Kept as one JSON file, replaced atomically on every write so a crash never leaves a torn file.
class FilePreferencesStore : public PreferencesStore {
public:
    explicit FilePreferencesStore(const QString &path);
    // preferences.json in the platform's app-data folder, or in `dataDir`.
    static QString defaultPath();
    static QString pathIn(const QString &dataDir);
    QString path() const { return m_path; }

protected:
    bool persist(const QJsonObject &values) override;

private:
    QString m_path;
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
