// The demo map's tile server: GET /{z}/{x}/{y}.png answers a 256-pixel Web Mercator tile drawn from
// real coastline and border data of Tunisia and its neighbours (coastline/tunisia.coast, made once
// by coastline/extract), with the eight destinations and a few towns named. Answers carry caching
// headers and honour If-None-Match, as a real tile server's do.
//
// Tests reach it under /__emulator/tiles: GET tells what was served ({"served", "notModified",
// "bytes", "userAgents", "lastUserAgent"}); POST sets {"maxAge": seconds, "noStore": bool} for the
// answers to come, {"truncate": N} or {"html": N} to spoil the next N tiles (a PNG cut in half, a
// web page with status 200), {"reset": true} to forget the counters and these settings. Other
// faults (404, 500, a delay, no answer) come from the emulator's usual fail and latency controls
// with the endpoint "tiles".
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class QPainter;

namespace emu {

class TileServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "image/png";
        std::multimap<std::string, std::string> headers;
    };

    TileServer();
    ~TileServer();

    static bool isTilePath(const QString &path);
    Answer serve(const QString &path, const QString &ifNoneMatch, const QString &userAgent);
    // The /__emulator/tiles control; `status` is the HTTP status of the answer.
    QJsonObject control(const QString &method, const QJsonObject &body, int *status);

    // The picture of one tile, as PNG (also for the emulator's own tests).
    QByteArray render(int z, int x, int y);

private:
    struct Shape {
        QPolygonF points; // Web Mercator, the world as the unit square, y down
        QRectF bounds;
    };
    struct Layer {
        int kind = 0;   // 1 land, 2 lake, 3 border, 4 river, 5 seasonal river
        int detail = 0; // 0 wide, 1 detail
        QRectF region;  // in the unit square
        QList<Shape> shapes;
    };
    struct Label {
        int style = 0;
        int minZoom = 0;
        int maxZoom = 0;
        QPointF at; // unit square
        QString text;
    };

    void load();
    void drawLayers(QPainter &painter, int detail, const QRectF &tile, double scale) const;
    void drawLabels(QPainter &painter, int z, const QRectF &tile, double scale) const;
    QPainterPath textPath(const QString &text, int face, double pixelSize, double letterSpacing) const;

    QList<Layer> m_layers;
    QRectF m_detailRegion;
    QList<Label> m_labels;
    // Glyph outlines by face and code point, in font units (2048 to the em), y down.
    std::map<std::pair<int, uint>, std::pair<QPainterPath, double>> m_glyphs;

    // What was served, and the settings tests put in.
    qint64 m_served = 0;
    qint64 m_notModified = 0;
    qint64 m_bytes = 0;
    QStringList m_userAgents;
    QString m_lastUserAgent;
    int m_maxAge = 86400;
    bool m_noStore = false;
    int m_truncate = 0;
    int m_html = 0;

    // Rendered tiles, most recently used first, up to a byte budget.
    std::list<std::pair<quint64, QByteArray>> m_recent;
    std::unordered_map<quint64, std::list<std::pair<quint64, QByteArray>>::iterator> m_rendered;
    qint64 m_renderedBytes = 0;
};

} // namespace emu
