#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Checks shared by the asset tests: does a resource load the way the app will use it?

// Empty when ":/assets/<name>" exists and decodes by its type (image, font, sound); otherwise why not.
QString assetLoadError(const QString &name);

struct Mp3Summary {
    QString error; // empty when the stream is a well-formed run of MPEG audio frames
    int frames = 0;
    int sampleRate = 0;
    double seconds = 0;
};
// Walks the MPEG audio frames of an MP3 file (after any ID3v2 tag) without decoding them.
Mp3Summary summariseMp3(const QByteArray &data);

struct AssetReference {
    QString file; // relative to the scanned folder
    int line = 0;
    QString literal; // the string literal as written, e.g. "qrc:/assets/logo.png"
    QString name;    // below assets/, e.g. "logo.png"; empty for a bare prefix such as "assets/"
};
// Every string literal naming an asset ("assets/x", ":/assets/x", "qrc:/assets/x") in the .qml, .js, .cpp and
// .h files below dir.
QList<AssetReference> scanAssetReferences(const QString &dir);

struct GlyphRow {
    char32_t codePoint = 0;
    QString tablerName;
    QString name;
};
// Reads assets/fonts/glyphs.txt ("HEX tabler-name semantic-name", '#' comments); error set on a bad line.
QList<GlyphRow> readGlyphTable(const QString &path, QString *error);
