#include "AssetChecks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QRegularExpression>

namespace {

const QStringList kImageSuffixes{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                 QStringLiteral("svg"), QStringLiteral("webp"), QStringLiteral("gif")};
const QStringList kFontSuffixes{QStringLiteral("ttf"), QStringLiteral("otf")};
const QStringList kSoundSuffixes{QStringLiteral("mp3")};

} // namespace

QString assetLoadError(const QString &name) {
    const QString path = QStringLiteral(":/assets/") + name;
    QFile file(path);
    if (!file.exists())
        return QStringLiteral("missing from the resources: %1").arg(path);
    // A folder named in the code (the fonts folder the loader walks) must hold something.
    if (QFileInfo(path).isDir())
        return QDir(path).isEmpty() ? QStringLiteral("%1 is an empty folder").arg(path) : QString();
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (kImageSuffixes.contains(suffix)) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            return QStringLiteral("%1 does not decode: %2").arg(path, reader.errorString());
        if (image.width() <= 0 || image.height() <= 0)
            return QStringLiteral("%1 decodes to an empty image").arg(path);
        return {};
    }
    if (kFontSuffixes.contains(suffix)) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty())
            return QStringLiteral("%1 does not register a font family").arg(path);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read").arg(path);
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return QStringLiteral("%1 is empty").arg(path);
    if (kSoundSuffixes.contains(suffix)) {
        const Mp3Summary mp3 = summariseMp3(data);
        if (!mp3.error.isEmpty())
            return QStringLiteral("%1 is not a valid MP3: %2").arg(path, mp3.error);
    }
    return {};
}

Mp3Summary summariseMp3(const QByteArray &data) {
    Mp3Summary result;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype size = data.size();
    qsizetype pos = 0;
    if (size >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
        // ID3v2: 10-byte header with a "synchsafe" size (7 bits per byte), optional 10-byte footer.
        const qsizetype tagSize = (qsizetype(bytes[6] & 0x7f) << 21) | (qsizetype(bytes[7] & 0x7f) << 14) |
                                  (qsizetype(bytes[8] & 0x7f) << 7) | qsizetype(bytes[9] & 0x7f);
        pos = 10 + tagSize + ((bytes[5] & 0x10) ? 10 : 0);
    }
    // Bit rates in kbit/s for layer III: MPEG-1, then MPEG-2/2.5.
    static const int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
    static const int kRates[3] = {44100, 48000, 32000};
    qint64 samples = 0;
    while (pos + 4 <= size) {
        if (pos + 128 == size && bytes[pos] == 'T' && bytes[pos + 1] == 'A' && bytes[pos + 2] == 'G')
            break; // ID3v1 trailer
        if (bytes[pos] != 0xff || (bytes[pos + 1] & 0xe0) != 0xe0) {
            result.error = QStringLiteral("no frame sync at byte %1").arg(pos);
            return result;
        }
        const int version = (bytes[pos + 1] >> 3) & 3; // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
        const int layer = (bytes[pos + 1] >> 1) & 3;   // 1 = layer III
        const int bitrateIndex = bytes[pos + 2] >> 4;
        const int rateIndex = (bytes[pos + 2] >> 2) & 3;
        const int padding = (bytes[pos + 2] >> 1) & 1;
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            result.error = QStringLiteral("invalid layer III frame header at byte %1").arg(pos);
            return result;
        }
        const bool mpeg1 = version == 3;
        const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
        const int bitrate = kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
        const int samplesPerFrame = mpeg1 ? 1152 : 576;
        const qsizetype frameLength = qsizetype(samplesPerFrame / 8) * bitrate / rate + padding;
        if (result.sampleRate != 0 && result.sampleRate != rate) {
            result.error = QStringLiteral("sample rate changes at byte %1").arg(pos);
            return result;
        }
        result.sampleRate = rate;
        if (pos + frameLength > size) {
            result.error = QStringLiteral("truncated frame at byte %1").arg(pos);
            return result;
        }
        ++result.frames;
        samples += samplesPerFrame;
        pos += frameLength;
    }
    if (result.frames == 0)
        result.error = QStringLiteral("no audio frames");
    else
        result.seconds = double(samples) / result.sampleRate;
    return result;
}

QList<AssetReference> scanAssetReferences(const QString &dir) {
    // A quoted literal that starts with an assets path: "assets/...", ":/assets/...", "qrc:/assets/...",
    // in double or single quotes (QML and JavaScript use both).
    static const QRegularExpression literal(QStringLiteral(R"((["'])((?:qrc:)?:?/?assets/([^"'\n\\]*))\1)"));
    QList<AssetReference> found;
    QDirIterator it(
        dir,
        {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            auto matches = literal.globalMatch(line);
            while (matches.hasNext()) {
                const auto match = matches.next();
                found.append(
                    {QDir(dir).relativeFilePath(path), lineNumber, match.captured(2), match.captured(3)});
            }
        }
    }
    return found;
}

QList<GlyphRow> readGlyphTable(const QString &path, QString *error) {
    QList<GlyphRow> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return rows;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(file.readLine());
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const uint code = fields.value(0).toUInt(&ok, 16);
        if (fields.size() != 3 || !ok || code == 0 || code > 0x10ffff) {
            *error = QStringLiteral("%1:%2: expected \"HEX tabler-name name\"").arg(path).arg(lineNumber);
            return rows;
        }
        rows.append({char32_t(code), fields[1], fields[2]});
    }
    return rows;
}
