#include "FieldMask.h"

#include <QJsonArray>
#include <QJsonValue>

#include <map>

namespace emu {

namespace {

struct MaskNode {
    std::map<QString, MaskNode> children; // empty = everything below
};

void parseMask(const QString &s, qsizetype &pos, MaskNode &into) {
    while (pos < s.size()) {
        while (pos < s.size() && (s[pos] == QLatin1Char(',') || s[pos].isSpace()))
            ++pos;
        if (pos >= s.size() || s[pos] == QLatin1Char(')'))
            return;
        MaskNode *node = &into;
        for (;;) {
            const qsizetype start = pos;
            while (pos < s.size() && !QStringLiteral(",.()/ ").contains(s[pos]))
                ++pos;
            node = &node->children[s.mid(start, pos - start)];
            if (pos < s.size() && (s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char('/'))) {
                ++pos;
                continue;
            }
            break;
        }
        if (pos < s.size() && s[pos] == QLatin1Char('(')) {
            ++pos;
            parseMask(s, pos, *node);
            if (pos < s.size() && s[pos] == QLatin1Char(')'))
                ++pos;
        }
    }
}

QJsonValue applyMask(const QJsonValue &v, const MaskNode &mask) {
    if (mask.children.empty() || mask.children.count(QStringLiteral("*")))
        return v;
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue &e : v.toArray())
            out.append(applyMask(e, mask));
        return out;
    }
    if (!v.isObject())
        return v;
    QJsonObject in = v.toObject(), out;
    for (const auto &[key, child] : mask.children)
        if (in.contains(key))
            out.insert(key, applyMask(in.value(key), child));
    return out;
}

} // namespace

QJsonObject applyFieldMask(const QJsonObject &o, const QString &fields) {
    if (fields.trimmed().isEmpty())
        return o;
    MaskNode mask;
    qsizetype pos = 0;
    parseMask(fields, pos, mask);
    return applyMask(o, mask).toObject();
}

} // namespace emu
