#include "LastGoodCopy.h"

#include "Clock.h"
#include "Connectivity.h"
#include "Device.h"
#include "Language.h"
#include "Platform.h"
#include "SheetsConnection.h"
#include "Timings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cstdlib>

namespace {
QTimeZone congressZone() {
    static const QTimeZone zone = [] {
        const QTimeZone tunis(QByteArrayLiteral("Africa/Tunis"));
        // Tunis keeps UTC+1 all year; a system without the zone database still shows the right time.
        return tunis.isValid() ? tunis : QTimeZone(3600);
    }();
    return zone;
}
} // namespace

LastGoodCopy::LastGoodCopy(QString key, QObject *parent)
    : QObject(parent)
    , m_key(std::move(key))
    , m_device(Device::currentShared()) {
    connect(&Language::instance(), &Language::changed, this, &LastGoodCopy::changed);
    m_grace.setSingleShot(true);
    m_retry.setSingleShot(true);
    connect(&m_grace, &QTimer::timeout, this, [this] {
        const Device::Scope scope(m_device.lock());
        if (m_showCopy && read())
            m_showCopy();
    });
    connect(&m_retry, &QTimer::timeout, this, [this] {
        const Device::Scope scope(m_device.lock());
        if (m_offline && m_readAgain) {
            m_retrying = true;
            emit changed();
            m_readAgain();
        }
    });
    connect(&Connectivity::instance(), &Connectivity::cameBack, this, [this] {
        // The network is back: no need to wait out the back-off.
        if (m_offline && !m_retrying && m_readAgain) {
            m_retry.stop();
            m_retrying = true;
            emit changed();
            m_readAgain();
        }
    });
}

std::optional<QJsonArray> LastGoodCopy::read() const {
    const std::optional<QString> text = Platform::instance().preferences().getString(m_key);
    if (!text)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

qint64 LastGoodCopy::updatedAt() const {
    const qint64 at = Platform::instance().preferences().getInt(updatedKey()).value_or(0);
    // A moment before 2000 or far in the future is no moment this app wrote.
    return at > 946684800000LL && at < 32503680000000LL ? at : 0;
}

void LastGoodCopy::store(const QJsonArray &copy) {
    storeEncoded(QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Compact)));
}

void LastGoodCopy::storeEncoded(const QString &encoded) {
    // Each write rewrites the whole store: an unchanged copy is not written again, and its moment only
    // once a minute (the line names minutes).
    PreferencesStore &preferences = Platform::instance().preferences();
    const qint64 now = Clock::nowMSecsSinceEpoch();
    const bool changed = preferences.getString(m_key) != encoded;
    if (changed)
        preferences.setString(m_key, encoded);
    if (changed || std::abs(now - updatedAt()) >= 60000)
        preferences.setInt(updatedKey(), now);
}

QString LastGoodCopy::lineFor(qint64 updatedAt) {
    if (updatedAt <= 0)
        //: The line of a screen shown from its last good copy, its moment unknown.
        return tr("Offline");
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(updatedAt, congressZone());
    const QDateTime now = Clock::now().toTimeZone(congressZone());
    // A copy from another day names its day too.
    const QString when = at.date() == now.date() ? at.toString(QStringLiteral("HH:mm"))
                                                 : QLocale().toString(at, QStringLiteral("d MMM HH:mm"));
    //: The line of a screen shown from its last good copy: "Offline · updated 10:42".
    return tr("Offline · updated %1").arg(when);
}

QString LastGoodCopy::line() const {
    return lineFor(updatedAt());
}

bool LastGoodCopy::isNoConnection(const QString &error) {
    return SheetsConnection::meansNoConnection(error) || !Connectivity::instance().reachable();
}

void LastGoodCopy::loadStarted(std::function<void()> showCopy) {
    m_showCopy = std::move(showCopy);
    m_grace.start(Timings::current().offlineCopyAfter);
}

void LastGoodCopy::loadSucceeded() {
    m_grace.stop();
    m_retry.stop();
    m_showCopy = {};
    m_failures = 0;
    m_retrying = false;
    setOffline(false);
    emit changed();
}

bool LastGoodCopy::loadFailed(const QString &error) {
    m_grace.stop();
    m_showCopy = {};
    m_retrying = false;
    if (!isNoConnection(error)) {
        m_failures = 0;
        setOffline(false);
        emit changed();
        return false;
    }
    setOffline(true);
    scheduleRetry();
    emit changed();
    return true;
}

void LastGoodCopy::setOffline(bool offline) {
    m_offline = offline;
}

void LastGoodCopy::scheduleRetry() {
    const Timings &timings = Timings::current();
    const auto wait = std::min(SheetsConnection::backoffWait(timings, m_failures), timings.offlineRetryMax);
    ++m_failures;
    m_retry.start(wait);
}

void LastGoodCopy::_tryAgain() {
    if (!m_readAgain)
        return;
    m_retry.stop();
    m_retrying = true;
    emit changed();
    m_readAgain();
}

std::optional<QList<QVariantMap>> LastGoodCopy::recordsFrom(const QJsonValue &list) {
    if (!list.isArray())
        return std::nullopt;
    QList<QVariantMap> records;
    for (const QJsonValue &value : list.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        QVariantMap record;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            if (it->isString() || it->isDouble() || it->isBool())
                record.insert(it.key(), it->toVariant().toString());
        records.append(record);
    }
    return records;
}

QJsonArray LastGoodCopy::arrayOf(const QList<QVariantMap> &records) {
    QJsonArray array;
    for (const QVariantMap &record : records) {
        QJsonObject object;
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            object.insert(it.key(), it.value().toString());
        array.append(object);
    }
    return array;
}
