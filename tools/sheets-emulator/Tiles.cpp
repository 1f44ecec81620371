#include "Tiles.h"

#include "Server.h"
#include "Text.h"

#include <httplib.h>

#include <QBuffer>
#include <QJsonArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace emu {

namespace {

constexpr double kScale = 100000.0; // the data's 1e-5 degrees
constexpr int kTileSize = 256;
constexpr int kMaxZoom = 19;
constexpr qint64 kRenderedBudget = 32 * 1024 * 1024;

const QColor kSea(0xAA, 0xD3, 0xDF);
const QColor kLand(0xF2, 0xEF, 0xE9);
const QColor kBorder(0x9E, 0x82, 0xB8);
const QColor kRiver(0x8F, 0xC0, 0xD6);

enum Kind { Land = 1, Lake = 2, Border = 3, River = 4, Wadi = 5 };
enum Style { Destination = 0, Town = 1, Country = 2, Water = 3 };

QPointF mercator(double lon, double lat) {
    const double clamped = std::clamp(lat, -85.05112878, 85.05112878) * M_PI / 180.0;
    return {(lon + 180.0) / 360.0, (1.0 - std::asinh(std::tan(clamped)) / M_PI) / 2.0};
}

// Little-endian reads from the unpacked data; any overrun is a broken file.
class Reader {
public:
    explicit Reader(const QByteArray &data)
        : m_data(data) {}
    template <typename T> T fixed() {
        if (m_at + qsizetype(sizeof(T)) > m_data.size())
            throw std::runtime_error("coastline data ends early");
        T value;
        std::memcpy(&value, m_data.constData() + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    qint64 zigzag() {
        quint64 value = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 63)
                throw std::runtime_error("coastline data holds a broken number");
            const quint8 byte = fixed<quint8>();
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        return qint64(value >> 1) ^ -qint64(value & 1);
    }
    // `count` points, each a change from the previous one.
    QList<QPointF> points(quint32 count) {
        QList<QPointF> out;
        out.reserve(count);
        qint64 x = 0;
        qint64 y = 0;
        for (quint32 i = 0; i < count; ++i) {
            x += zigzag();
            y += zigzag();
            out.append(QPointF(double(x), double(y)));
        }
        return out;
    }
    QByteArray bytes(qsizetype count) {
        if (m_at + count > m_data.size())
            throw std::runtime_error("coastline data ends early");
        const QByteArray out = m_data.mid(m_at, count);
        m_at += count;
        return out;
    }

private:
    const QByteArray &m_data;
    qsizetype m_at = 0;
};

// Sutherland-Hodgman: the part of a closed polygon inside `r`.
QPolygonF clipPolygon(const QPolygonF &polygon, const QRectF &r) {
    QPolygonF out = polygon;
    for (int edge = 0; edge < 4 && !out.isEmpty(); ++edge) {
        auto inside = [&](const QPointF &p) {
            switch (edge) {
            case 0:
                return p.x() >= r.left();
            case 1:
                return p.x() <= r.right();
            case 2:
                return p.y() >= r.top();
            default:
                return p.y() <= r.bottom();
            }
        };
        auto cross = [&](const QPointF &a, const QPointF &b) {
            const double t = edge == 0   ? (r.left() - a.x()) / (b.x() - a.x())
                             : edge == 1 ? (r.right() - a.x()) / (b.x() - a.x())
                             : edge == 2 ? (r.top() - a.y()) / (b.y() - a.y())
                                         : (r.bottom() - a.y()) / (b.y() - a.y());
            return a + (b - a) * t;
        };
        const QPolygonF in = out;
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF &current = in.at(i);
            const QPointF &previous = in.at((i + in.size() - 1) % in.size());
            if (inside(current)) {
                if (!inside(previous))
                    out.append(cross(previous, current));
                out.append(current);
            } else if (inside(previous)) {
                out.append(cross(previous, current));
            }
        }
    }
    return out;
}

// The runs of a polyline that lie inside `r` (segments are kept whole when they touch it: the
// painter clips the rest, and no point lies far outside).
QList<QPolygonF> clipLine(const QPolygonF &line, const QRectF &r) {
    QList<QPolygonF> runs;
    QPolygonF run;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QRectF segment = QRectF(line.at(i - 1), line.at(i)).normalized();
        const bool touches = segment.right() >= r.left() && segment.left() <= r.right() &&
                             segment.bottom() >= r.top() && segment.top() <= r.bottom();
        if (touches) {
            if (run.isEmpty())
                run.append(line.at(i - 1));
            run.append(line.at(i));
        } else if (!run.isEmpty()) {
            runs.append(run);
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

struct LabelLook {
    int face;
    double size;
    double spacing;
    QColor ink;
    QColor halo;
    double haloWidth;
};

LabelLook lookOf(int style, int zoom) {
    switch (style) {
    case Destination:
        return {0, zoom >= 12 ? 14.0 : 13.0, 0, QColor(0xB0, 0x12, 0x3F), Qt::white, 3.5};
    case Town:
        return {0, 12, 0, QColor(0x33, 0x33, 0x33), Qt::white, 3};
    case Country:
        return {0, 14, 3, QColor(0x7A, 0x5C, 0x91), QColor(255, 255, 255, 200), 3};
    default:
        return {1, 12, 0.5, QColor(0x3D, 0x6E, 0x8C), kSea, 2.5};
    }
}

} // namespace

TileServer::TileServer() {
    load();
}

TileServer::~TileServer() = default;

void TileServer::load() {
    QFile file(QStringLiteral(":/coastline/tunisia.coast"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the coastline data is missing from the emulator");
    const QByteArray data = qUncompress(file.readAll());
    Reader in(data);
    if (in.bytes(8) != "TLVCOAST" || in.fixed<quint32>() != 1)
        throw std::runtime_error("the coastline data is not in the expected format");
    const quint32 layers = in.fixed<quint32>();
    for (quint32 l = 0; l < layers; ++l) {
        Layer layer;
        layer.kind = in.fixed<quint8>();
        layer.detail = in.fixed<quint8>();
        const double west = in.fixed<qint32>() / kScale;
        const double south = in.fixed<qint32>() / kScale;
        const double east = in.fixed<qint32>() / kScale;
        const double north = in.fixed<qint32>() / kScale;
        layer.region = QRectF(mercator(west, north), mercator(east, south));
        const quint32 lines = in.fixed<quint32>();
        for (quint32 i = 0; i < lines; ++i) {
            Shape shape;
            for (const QPointF &p : in.points(in.fixed<quint32>()))
                shape.points.append(mercator(p.x() / kScale, p.y() / kScale));
            shape.bounds = shape.points.boundingRect();
            layer.shapes.append(shape);
        }
        if (layer.detail)
            m_detailRegion = layer.region;
        m_layers.append(layer);
    }
    const quint32 glyphs = in.fixed<quint32>();
    for (quint32 g = 0; g < glyphs; ++g) {
        const int face = in.fixed<quint8>();
        const uint code = in.fixed<quint32>();
        const double advance = in.fixed<quint16>();
        const int contours = in.fixed<quint16>();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (int c = 0; c < contours; ++c) {
            const QList<QPointF> points = in.points(in.fixed<quint16>());
            QPolygonF contour;
            for (const QPointF &p : points)
                contour.append(QPointF(p.x(), -p.y()));
            path.addPolygon(contour);
            path.closeSubpath();
        }
        m_glyphs[{face, code}] = {path, advance};
    }
    const quint32 labels = in.fixed<quint32>();
    for (quint32 i = 0; i < labels; ++i) {
        Label label;
        label.style = in.fixed<quint8>();
        label.minZoom = in.fixed<quint8>();
        label.maxZoom = in.fixed<quint8>();
        const double lon = in.fixed<qint32>() / kScale;
        const double lat = in.fixed<qint32>() / kScale;
        label.at = mercator(lon, lat);
        label.text = QString::fromUtf8(in.bytes(in.fixed<quint16>()));
        m_labels.append(label);
    }
}

bool TileServer::isTilePath(const QString &path) {
    static const QRegularExpression pattern(QStringLiteral("^/\\d{1,2}/\\d{1,7}/\\d{1,7}\\.png$"));
    return pattern.match(path).hasMatch();
}

TileServer::Answer TileServer::serve(const QString &path, const QString &ifNoneMatch, const QString &userAgent) {
    m_lastUserAgent = userAgent;
    if (!m_userAgents.contains(userAgent) && m_userAgents.size() < 32)
        m_userAgents.append(userAgent);

    const QStringList parts = path.mid(1).chopped(4).split(QLatin1Char('/'));
    const int z = parts.value(0).toInt();
    const qint64 x = parts.value(1).toLongLong();
    const qint64 y = parts.value(2).toLongLong();
    Answer answer;
    if (z < 0 || z > kMaxZoom || x < 0 || y < 0 || x >= (qint64(1) << z) || y >= (qint64(1) << z)) {
        answer.status = 404;
        answer.contentType = "text/plain; charset=UTF-8";
        answer.body = "No such tile\n";
        return answer;
    }
    if (m_html > 0) {
        --m_html;
        answer.contentType = "text/html; charset=UTF-8";
        answer.body = "<!DOCTYPE html><html><body><p>Please sign in to continue.</p></body></html>";
        return answer;
    }
    const QString etag = QStringLiteral("\"coast1-%1-%2-%3\"").arg(z).arg(x).arg(y);
    answer.headers.emplace("ETag", stdstr(etag));
    answer.headers.emplace("Last-Modified", "Wed, 01 Jan 2025 00:00:00 GMT");
    answer.headers.emplace("Cache-Control", m_noStore ? std::string("no-store")
                                                      : "public, max-age=" + std::to_string(m_maxAge));
    if (!ifNoneMatch.isEmpty() && ifNoneMatch.split(QLatin1Char(',')).contains(etag, Qt::CaseSensitive)) {
        ++m_notModified;
        answer.status = 304;
        answer.contentType.clear();
        return answer;
    }
    answer.body = render(z, int(x), int(y));
    if (m_truncate > 0) {
        --m_truncate;
        answer.body.truncate(answer.body.size() / 2);
    }
    ++m_served;
    m_bytes += answer.body.size();
    return answer;
}

QJsonObject TileServer::control(const QString &method, const QJsonObject &body, int *status) {
    *status = 200;
    if (method == QLatin1String("POST")) {
        if (body.value(QLatin1String("reset")).toBool()) {
            m_served = m_notModified = m_bytes = 0;
            m_userAgents.clear();
            m_lastUserAgent.clear();
            m_maxAge = 86400;
            m_noStore = false;
            m_truncate = m_html = 0;
        }
        if (body.contains(QLatin1String("maxAge")))
            m_maxAge = std::max(0, body.value(QLatin1String("maxAge")).toInt());
        if (body.contains(QLatin1String("noStore")))
            m_noStore = body.value(QLatin1String("noStore")).toBool();
        m_truncate += std::max(0, body.value(QLatin1String("truncate")).toInt());
        m_html += std::max(0, body.value(QLatin1String("html")).toInt());
    } else if (method != QLatin1String("GET")) {
        *status = 405;
        return QJsonObject{{str("error"), str("GET or POST")}};
    }
    return QJsonObject{{str("served"), double(m_served)},
                       {str("notModified"), double(m_notModified)},
                       {str("bytes"), double(m_bytes)},
                       {str("userAgents"), QJsonArray::fromStringList(m_userAgents)},
                       {str("lastUserAgent"), m_lastUserAgent}};
}

QByteArray TileServer::render(int z, int x, int y) {
    const quint64 key = (quint64(z) << 56) | (quint64(x) << 28) | quint64(y);
    if (const auto found = m_rendered.find(key); found != m_rendered.end()) {
        m_recent.splice(m_recent.begin(), m_recent, found->second);
        return found->second->second;
    }

    const double n = double(qint64(1) << z);
    const QRectF tile(x / n, y / n, 1 / n, 1 / n);
    const double scale = kTileSize * n;
    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    image.fill(kSea);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Unit-square coordinates in, tile pixels out.
        painter.setTransform(QTransform(scale, 0, 0, scale, -tile.left() * scale, -tile.top() * scale));
        drawLayers(painter, 0, tile, scale);
        if (z >= 8 && tile.intersects(m_detailRegion)) {
            painter.setClipRect(m_detailRegion.intersected(tile.adjusted(-1 / scale, -1 / scale, 1 / scale, 1 / scale)));
            painter.fillRect(m_detailRegion, kSea);
            drawLayers(painter, 1, tile, scale);
            painter.setClipping(false);
        }
        painter.resetTransform();
        drawLabels(painter, z, tile, scale);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    m_recent.emplace_front(key, png);
    m_rendered[key] = m_recent.begin();
    m_renderedBytes += png.size();
    while (m_renderedBytes > kRenderedBudget && m_recent.size() > 1) {
        m_renderedBytes -= m_recent.back().second.size();
        m_rendered.erase(m_recent.back().first);
        m_recent.pop_back();
    }
    return png;
}

void TileServer::drawLayers(QPainter &painter, int detail, const QRectF &tile, double scale) const {
    // A little beyond the tile, so that outlines cut here never show a seam.
    const double margin = 4 / scale;
    const QRectF near = tile.adjusted(-margin, -margin, margin, margin);
    const double zoomish = std::log2(scale / kTileSize);
    for (const Layer &layer : m_layers) {
        if (layer.detail != detail || !layer.region.intersects(near))
            continue;
        if (layer.kind == Border || layer.kind == River || layer.kind == Wadi) {
            const double width = layer.kind == Border ? (zoomish < 6 ? 1.0 : zoomish < 9 ? 1.6 : 2.2)
                                                      : (zoomish < 9 ? 0.8 : zoomish < 12 ? 1.4 : 2.4);
            QPen pen(layer.kind == Border ? kBorder : kRiver, width / scale);
            if (layer.kind == Wadi)
                pen.setDashPattern({4, 3});
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            for (const Shape &shape : layer.shapes)
                if (shape.bounds.intersects(near))
                    for (const QPolygonF &run : clipLine(shape.points, near))
                        painter.drawPolyline(run);
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(layer.kind == Land ? kLand : kSea);
        for (const Shape &shape : layer.shapes) {
            if (!shape.bounds.intersects(near))
                continue;
            const QPolygonF part = shape.bounds.width() * scale < 2 * kTileSize
                                       ? shape.points
                                       : clipPolygon(shape.points, near);
            if (part.size() >= 3)
                painter.drawPolygon(part);
        }
    }
}

QPainterPath TileServer::textPath(const QString &text, int face, double pixelSize, double letterSpacing) const {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double unit = pixelSize / 2048.0;
    double pen = 0;
    for (const uint code : text.toUcs4()) {
        const auto found = m_glyphs.find({face, code});
        if (found == m_glyphs.end())
            continue;
        path.addPath(QTransform(unit, 0, 0, unit, pen, 0).map(found->second.first));
        pen += found->second.second * unit + letterSpacing;
    }
    return path;
}

void TileServer::drawLabels(QPainter &painter, int z, const QRectF &tile, double scale) const {
    const QRectF pixels(0, 0, kTileSize, kTileSize);
    for (const Label &label : m_labels) {
        if (z < label.minZoom || z > label.maxZoom)
            continue;
        const LabelLook look = lookOf(label.style, z);
        const double size = label.text == QLatin1String("Mediterranean Sea") ? 15 : look.size;
        QPainterPath text = textPath(label.text, look.face, size, look.spacing);
        // Where the place lies on this tile, in tile pixels (it may lie off the tile).
        const QPointF at = (label.at - tile.topLeft()) * scale;
        const bool marked = label.style == Destination || label.style == Town;
        const QPointF origin = marked ? at + QPointF(label.style == Destination ? 9 : 7, size * 0.36)
                                      : at - QPointF(text.boundingRect().width() / 2, -size * 0.36);
        text.translate(origin);
        const QRectF reach = text.boundingRect().united(QRectF(at - QPointF(7, 7), QSizeF(14, 14)))
                                 .adjusted(-look.haloWidth, -look.haloWidth, look.haloWidth, look.haloWidth);
        if (!reach.intersects(pixels))
            continue;
        if (label.style == Destination) {
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(QColor(0xFF, 0x20, 0x57));
            painter.drawEllipse(at, 5.5, 5.5);
        } else if (label.style == Town) {
            painter.setPen(QPen(Qt::white, 1.5));
            painter.setBrush(QColor(0x55, 0x55, 0x55));
            painter.drawEllipse(at, 3.5, 3.5);
        }
        QPen halo(look.halo, look.haloWidth);
        halo.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(text, halo);
        painter.fillPath(text, look.ink);
    }
}

Server::Reply Server::tile(const Call &call) {
    if (call.method != QLatin1String("GET")) {
        Reply refused;
        refused.status = 405;
        refused.contentType = "text/plain; charset=UTF-8";
        refused.body = "Tiles are read with GET\n";
        return refused;
    }
    const TileServer::Answer answer =
        m_tiles->serve(call.path, qstr(call.req.get_header_value("If-None-Match")),
                       qstr(call.req.get_header_value("User-Agent")));
    Reply reply;
    reply.status = answer.status;
    reply.body = answer.body;
    reply.contentType = answer.contentType;
    reply.headers = answer.headers;
    return reply;
}

} // namespace emu
