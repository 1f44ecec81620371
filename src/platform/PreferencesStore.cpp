#include "PreferencesStore.h"

#include "Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

std::optional<QString> PreferencesStore::getString(const QString &key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<qint64> PreferencesStore::getInt(const QString &key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<qint64>(d)))
        return std::nullopt;
    return static_cast<qint64>(d);
}

std::optional<bool> PreferencesStore::getBool(const QString &key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<QStringList> PreferencesStore::getStringList(const QString &key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isString())
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

bool PreferencesStore::write(const QString &key, const QJsonValue &value) {
    QJsonObject next = m_values;
    if (value.isUndefined())
        next.remove(key);
    else
        next.insert(key, value);
    if (!persist(next))
        return false;
    m_values = next;
    return true;
}

bool PreferencesStore::setString(const QString &key, const QString &value) {
    return write(key, value);
}

bool PreferencesStore::setInt(const QString &key, qint64 value) {
    return write(key, static_cast<double>(value));
}

bool PreferencesStore::setBool(const QString &key, bool value) {
    return write(key, value);
}

bool PreferencesStore::setStringList(const QString &key, const QStringList &value) {
    return write(key, QJsonArray::fromStringList(value));
}

bool PreferencesStore::remove(const QString &key) {
    if (!m_values.contains(key))
        return true;
    return write(key, QJsonValue(QJsonValue::Undefined));
}

FilePreferencesStore::FilePreferencesStore(const QString &path)
    : m_path(path) {
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote()
            << "Preferences file" << path << "cannot be read:" << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        load(doc.object());
        return;
    }
    // Keep the damaged file for inspection instead of overwriting it with the next write.
    const QString aside = path + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const bool moved = QFile::rename(path, aside);
    qCWarning(lcPlatform).noquote() << "Preferences file" << path << "is corrupt ("
                                    << (doc.isObject() ? QStringLiteral("not an object")
                                                       : error.errorString())
                                    << "); "
                                    << (moved ? QStringLiteral("moved to ") + aside
                                              : QStringLiteral("could not be moved aside"))
                                    << "; starting with empty preferences";
}

QString FilePreferencesStore::defaultPath() {
    return pathIn(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString FilePreferencesStore::pathIn(const QString &dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("preferences.json"));
}

bool FilePreferencesStore::persist(const QJsonObject &values) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPlatform).noquote()
            << "Preferences cannot be written to" << m_path << ":" << file.errorString();
        return false;
    }
    file.write(QJsonDocument(values).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcPlatform).noquote()
            << "Preferences cannot be written to" << m_path << ":" << file.errorString();
        return false;
    }
    return true;
}
