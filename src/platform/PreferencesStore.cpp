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

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// After a rename the directory entry must reach the disk too, or a power cut can bring the old file back.
void syncDirectory(const QString &dir) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dir);
#endif
}
} // namespace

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

bool PreferencesStore::setValues(const QJsonObject &changes, const QStringList &removals) {
    QJsonObject next = m_values;
    for (const QString &key : removals)
        next.remove(key);
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        next.insert(it.key(), it.value());
    if (next == m_values)
        return true;
    if (!persist(next))
        return false;
    m_values = next;
    return true;
}

bool PreferencesStore::remove(const QString &key) {
    if (!m_values.contains(key))
        return true;
    return write(key, QJsonValue(QJsonValue::Undefined));
}

bool PreferencesFileIo::openForReading(QFile &file) {
    return file.open(QIODevice::ReadOnly);
}

qint64 PreferencesFileIo::write(QFileDevice &file, const char *data, qint64 size) {
    return file.write(data, size);
}

bool PreferencesFileIo::sync(QFileDevice &file) {
#ifdef Q_OS_UNIX
    int result;
    do
        result = ::fsync(file.handle());
    while (result != 0 && errno == EINTR);
    return result == 0;
#else
    // Elsewhere QSaveFile::commit() flushes the file to the disk itself.
    Q_UNUSED(file);
    return true;
#endif
}

FilePreferencesStore::FilePreferencesStore(const QString &path, std::shared_ptr<PreferencesFileIo> io)
    : m_path(path)
    , m_io(io ? std::move(io) : std::make_shared<PreferencesFileIo>()) {
    QFile file(path);
    if (!file.exists())
        return;
    QString problem;
    QByteArray data;
    if (!QFileInfo(path).isFile())
        problem = QStringLiteral("it is not a regular file");
    else if (!m_io->openForReading(file))
        problem = file.errorString();
    else {
        data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            problem = file.errorString();
    }
    file.close();
    if (!problem.isEmpty()) {
        // Unlike a corrupt file, its contents may be fine: writing would replace them with next to nothing.
        m_memoryOnly = true;
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("Preferences file %1 cannot be read (%2); it is left as it is and nothing is "
                              "saved to it: changes last until the app closes")
                   .arg(path, problem);
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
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
    if (m_memoryOnly)
        return true;
    QString problem;
    if (replaceFile(QJsonDocument(values).toJson(QJsonDocument::Indented), &problem))
        return true;
    qCWarning(lcPlatform).noquote()
        << QStringLiteral("Preferences cannot be written to %1 (%2); it keeps its previous contents")
               .arg(m_path, problem);
    return false;
}

bool FilePreferencesStore::replaceFile(const QByteArray &data, QString *problem) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // Unbuffered, so that a write the disk refuses fails in its own call rather than in a later flush
    // whose failure QSaveFile::commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *problem = file.errorString();
        return false;
    }
    // The user's name, role and country: for the user's eyes only, whatever mode an older file had.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qint64 written = 0;
    while (written < data.size()) {
        errno = 0;
        const qint64 n = m_io->write(file, data.constData() + written, data.size() - written);
        if (n <= 0) {
            const int error = errno;
            *problem = QStringLiteral("only %1 of %2 bytes could be written: %3")
                           .arg(written)
                           .arg(data.size())
                           .arg(error ? qt_error_string(error) : QStringLiteral("the disk took no more"));
            file.cancelWriting();
            return false;
        }
        written += n;
    }
    if (!m_io->sync(file)) {
        *problem = QStringLiteral("it could not be flushed to the disk: %1").arg(qt_error_string(errno));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *problem = file.errorString();
        return false;
    }
    syncDirectory(QFileInfo(m_path).absolutePath());
    return true;
}
