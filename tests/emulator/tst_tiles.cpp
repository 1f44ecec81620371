// The demo map's tile server: real pictures of Tunisia's land and sea, caching headers and
// conditional requests, what lies outside the pyramid, the counters and the tile faults.
#include "ApiClient.h"

#include <QImage>

#include <cmath>

using talvor::test::EmulatorProcess;

namespace {

struct Tile {
    int status = 0;
    std::string contentType;
    std::string body;
    httplib::Headers headers;
};

Tile get(const EmulatorProcess &emu, const std::string &path, const httplib::Headers &headers = {}) {
    httplib::Client http("127.0.0.1", emu.port());
    const auto reply = http.Get(path, headers);
    Tile t;
    if (!reply)
        return t;
    t.status = reply->status;
    t.contentType = reply->get_header_value("Content-Type");
    t.body = reply->body;
    t.headers = reply->headers;
    return t;
}

// The tile of a place at level z, as a path.
std::string tileOf(double lat, double lon, int z) {
    const double n = std::exp2(z);
    const int x = int((lon + 180) / 360 * n);
    const int y = int((1 - std::asinh(std::tan(lat * M_PI / 180)) / M_PI) / 2 * n);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "/" + a temporary string.
    std::string path = "/";
    path += std::to_string(z);
    path += '/';
    path += std::to_string(x);
    path += '/';
    path += std::to_string(y);
    path += ".png";
    return path;
}

QImage picture(const Tile &t) {
    return QImage::fromData(QByteArray::fromStdString(t.body), "PNG");
}

class TileServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(emu.start()) << emu.errorString().toStdString(); }
    EmulatorProcess emu;
};

TEST_F(TileServer, LandAndSeaOfTunisia) {
    const QRgb land = qRgb(0xF2, 0xEF, 0xE9);
    const QRgb sea = qRgb(0xAA, 0xD3, 0xDF);
    struct Case {
        const char *place;
        double lat, lon;
        int z;
        QRgb middle;
    };
    const QList<Case> cases{
        {"the Sahara near Tozeur", 33.5, 8.6, 8, land},
        {"the sea between Tunisia and Sicily", 37.4, 11.4, 8, sea},
        {"the Gulf of Gabes", 34.1, 10.8, 9, sea},
        {"inland near El Jem", 35.2, 10.5, 13, land},
        {"the open sea off Djerba", 33.9, 11.6, 12, sea},
        {"Lake Ichkeul", 37.16, 9.66, 11, sea},
        {"the Kerkennah islands", 34.70, 11.20, 12, land},
    };
    for (const Case &c : cases) {
        const Tile t = get(emu, tileOf(c.lat, c.lon, c.z));
        ASSERT_EQ(t.status, 200) << c.place;
        EXPECT_EQ(t.contentType, "image/png");
        const QImage image = picture(t);
        ASSERT_EQ(image.size(), QSize(256, 256)) << c.place;
        // Where exactly the place falls inside its tile.
        const double n = std::exp2(c.z);
        const double fx = (c.lon + 180) / 360 * n;
        const double fy = (1 - std::asinh(std::tan(c.lat * M_PI / 180)) / M_PI) / 2 * n;
        const QPoint at(int((fx - std::floor(fx)) * 256), int((fy - std::floor(fy)) * 256));
        EXPECT_EQ(image.pixel(at) & 0xFFFFFF, c.middle & 0xFFFFFF) << c.place << " " << std::hex << image.pixel(at);
    }
    // The same tile twice is the same picture; the coast at Sfax has both land and sea.
    const Tile sfax = get(emu, tileOf(34.74, 10.76, 10));
    EXPECT_EQ(get(emu, tileOf(34.74, 10.76, 10)).body, sfax.body);
    const QImage coast = picture(sfax);
    bool sawLand = false, sawSea = false;
    for (int y = 0; y < 256; y += 4)
        for (int x = 0; x < 256; x += 4) {
            sawLand = sawLand || (coast.pixel(x, y) & 0xFFFFFF) == (land & 0xFFFFFF);
            sawSea = sawSea || (coast.pixel(x, y) & 0xFFFFFF) == (sea & 0xFFFFFF);
        }
    EXPECT_TRUE(sawLand && sawSea);
}

TEST_F(TileServer, CachingHeadersAndConditionalRequests) {
    const std::string path = tileOf(35.2964, 10.7068, 13);
    const Tile first = get(emu, path, {{"User-Agent", "Talvor/1.0 (tn.test)"}});
    ASSERT_EQ(first.status, 200);
    const auto header = [](const Tile &t, const char *name) {
        const auto it = t.headers.find(name);
        return it == t.headers.end() ? std::string() : it->second;
    };
    EXPECT_EQ(header(first, "Cache-Control"), "public, max-age=86400");
    const std::string etag = header(first, "ETag");
    EXPECT_FALSE(etag.empty());
    EXPECT_FALSE(header(first, "Last-Modified").empty());

    const Tile again = get(emu, path, {{"If-None-Match", etag}});
    EXPECT_EQ(again.status, 304);
    EXPECT_TRUE(again.body.empty());
    EXPECT_EQ(get(emu, path, {{"If-None-Match", "\"other\""}}).status, 200);

    ASSERT_TRUE(emu.setTiles({{"maxAge", 0}}));
    EXPECT_EQ(header(get(emu, path), "Cache-Control"), "public, max-age=0");
    ASSERT_TRUE(emu.setTiles({{"noStore", true}}));
    EXPECT_EQ(header(get(emu, path), "Cache-Control"), "no-store");

    const QJsonObject stats = emu.tileStats();
    EXPECT_EQ(stats.value("served").toInt(), 4);
    EXPECT_EQ(stats.value("notModified").toInt(), 1);
    EXPECT_TRUE(stats.value("userAgents").toArray().contains("Talvor/1.0 (tn.test)"));
    EXPECT_EQ(emu.requestCount("tiles"), 5);
    ASSERT_TRUE(emu.setTiles({{"reset", true}}));
    EXPECT_EQ(emu.tileStats().value("served").toInt(), 0);
    EXPECT_EQ(header(get(emu, path), "Cache-Control"), "public, max-age=86400");
}

TEST_F(TileServer, OutsideThePyramidAndTheFaults) {
    for (const char *path : {"/20/0/0.png", "/3/8/0.png", "/3/0/8.png", "/0/0/1.png"})
        EXPECT_EQ(get(emu, path).status, 404) << path;
    EXPECT_EQ(get(emu, "/0/0/0.png").status, 200);
    httplib::Client http("127.0.0.1", emu.port());
    EXPECT_EQ(http.Post("/5/17/12.png", "", "text/plain")->status, 405);

    const std::string path = tileOf(36.8, 10.2, 9);
    const Tile whole = get(emu, path);
    ASSERT_TRUE(emu.setTiles({{"truncate", 1}, {"html", 1}}));
    const Tile html = get(emu, path);
    EXPECT_EQ(html.status, 200);
    EXPECT_EQ(html.contentType, "text/html; charset=UTF-8");
    const Tile cut = get(emu, path);
    EXPECT_EQ(cut.body.size(), whole.body.size() / 2);
    EXPECT_TRUE(picture(cut).isNull() || picture(cut) != picture(whole));
    EXPECT_EQ(get(emu, path).body, whole.body);

    ASSERT_TRUE(emu.failNext(1, 404, "tiles"));
    ASSERT_TRUE(emu.failNext(1, 500, "tiles"));
    EXPECT_EQ(get(emu, path).status, 404);
    EXPECT_EQ(get(emu, path).status, 500);
    EXPECT_EQ(get(emu, path).status, 200);
}

} // namespace
