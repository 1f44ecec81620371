#include "ScheduleCache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ScheduleCache {

std::optional<QList<QVariantMap>> decode(const QString &text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<QVariantMap> events;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        QVariantMap event;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            // The page writes texts; a number typed into the store by hand reads as its text.
            event.insert(it.key(), it->isString() || it->isDouble() || it->isBool()
                                       ? it->toVariant().toString()
                                       : QString());
        events.append(event);
    }
    return events;
}

QString encode(const QList<QVariantMap> &events) {
    QJsonArray array;
    for (const QVariantMap &event : events) {
        QJsonObject object;
        for (auto it = event.constBegin(); it != event.constEnd(); ++it)
            object.insert(it.key(), it.value().toString());
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace ScheduleCache
