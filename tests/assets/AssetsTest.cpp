// The artwork in the resources: everything the app names exists and loads, the fonts register the families
// the screens ask for, every numbered icon glyph is in the icon font, every country has its flag, the
// page-turn sound decodes, and the whole of assets/ stays within its budget.

#include "AssetChecks.h"
#include "AssetsInit.h"
#include "FontLoader.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

QString sourcePath(const char *relative) {
    return QStringLiteral(TALVOR_SOURCE_DIR "/") + QString::fromUtf8(relative);
}

QByteArray readResource(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- Every asset the screens name, by name ----------------------------------------------------------------

const char *const kNamedAssets[] = {
    "background.jpg",
    "icon.png",
    "logo.png",
    "title.png",
    "logo_horizontal.png",
    "men.png",
    "women.png",
    "jem.jpg",
    "mb.jpg",
    "mm.jpg",
    "sa.jpg",
    "sbs.jpg",
    "jerba.jpg",
    "dougga.jpg",
    "tozeur.png",
    "desk.png",
    "game_logo.png",
    "closed_book.png",
    "old_paper.jpg",
    "old_paper_2.png",
    "medina.png",
    "couscous.png",
    "amphetheater_jam.png",
    "oasis.png",
    "couscous_2.png",
    "brik.png",
    "lablebi.png",
    "page_turn.mp3",
    "tunisia.png",
};

class NamedAsset : public testing::TestWithParam<const char *> {};

TEST_P(NamedAsset, ExistsAndLoads) {
    const QString error = assetLoadError(QString::fromUtf8(GetParam()));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Listed, NamedAsset, testing::ValuesIn(kNamedAssets), [](const auto &info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// --- Every asset literal in the source tree ---------------------------------------------------------------

TEST(SourceReferences, EveryNamedAssetExistsAndLoads) {
    const QList<AssetReference> references = scanAssetReferences(QStringLiteral(TALVOR_SRC_DIR));
    int checked = 0;
    for (const AssetReference &ref : references) {
        // A bare prefix ("assets/" + country + ".png") or a template ("assets/%1.png") names no one file;
        // the flag tests cover the country look-up.
        if (ref.name.isEmpty() || ref.name.endsWith(QLatin1Char('/')) || ref.name.contains(QLatin1Char('%')))
            continue;
        ++checked;
        const QString error = assetLoadError(ref.name);
        EXPECT_TRUE(error.isEmpty()) << ref.file.toStdString() << ":" << ref.line << ": "
                                     << ref.literal.toStdString() << ": " << error.toStdString();
    }
    RecordProperty("checked", checked);
}

TEST(SourceReferences, ScannerFindsEveryForm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile qml(dir.filePath(QStringLiteral("Screen.qml")));
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    qml.write("Image { source: \"qrc:/assets/logo.png\" }\n"
              "Image { source: 'assets/men.png'; other: \"assets/\" + country + \".png\" }\n"
              "Text { text: \"no assets here\" }\n");
    qml.close();
    QFile cpp(dir.filePath(QStringLiteral("Thing.cpp")));
    ASSERT_TRUE(cpp.open(QIODevice::WriteOnly));
    cpp.write("auto f = QStringLiteral(\":/assets/fonts/TalvorIcons.ttf\");\n");
    cpp.close();

    QStringList names;
    for (const AssetReference &ref : scanAssetReferences(dir.path()))
        names << ref.name;
    names.sort();
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("fonts/TalvorIcons.ttf"),
                                  QStringLiteral("logo.png"), QStringLiteral("men.png")}));
}

// --- Every picture in the resources decodes ---------------------------------------------------------------

TEST(Resources, EveryImageDecodes) {
    int images = 0;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix != QLatin1String("png") && suffix != QLatin1String("jpg") &&
            suffix != QLatin1String("jpeg"))
            continue;
        ++images;
        QImageReader reader(path);
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
    }
    EXPECT_GT(images, 249); // at least one flag per ISO 3166-1 country
}

TEST(Resources, RegisteredWithoutExplicitInit) {
    // main() below does not call talvorAssetsInit() before this test runs; linking is enough.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/assets/fonts/TalvorIcons.ttf")));
    talvorAssetsInit(); // and registering again changes nothing
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/assets/tunisia.png")));
}

// --- Fonts ------------------------------------------------------------------------------------------------

struct FontCase {
    const char *file;
    const char *family;
    const char *style;
};

const FontCase kFonts[] = {
    {"Montserrat-Regular.ttf", "Montserrat", "Regular"},
    {"Montserrat-Medium.ttf", "Montserrat", "Medium"},
    {"Montserrat-SemiBold.ttf", "Montserrat", "SemiBold"},
    {"Montserrat-Bold.ttf", "Montserrat", "Bold"},
    {"Cinzel-Regular.ttf", "Cinzel", "Regular"},
    {"Cinzel-Bold.ttf", "Cinzel", "Bold"},
    {"Marcellus-Regular.ttf", "Marcellus", "Regular"},
    {"MaterialIcons-Regular.ttf", "Material Icons", "Regular"},
    {"TalvorIcons.ttf", "Talvor Icons", "Regular"},
    {"TalvorQuest-Regular.ttf", "Talvor Quest", "Regular"},
    {"NotoColorEmoji-Subset.ttf", "Noto Color Emoji", "Regular"},
};

class Fonts : public testing::Test {
protected:
    static void SetUpTestSuite() { families = FontLoader::loadAll(); }
    static inline QStringList families;
};

TEST_F(Fonts, StartUpLoaderRegistersEveryFamily) {
    for (const char *family :
         {"Montserrat", "Cinzel", "Marcellus", "Material Icons", "Talvor Icons", "Talvor Quest", "Noto Color Emoji"})
        EXPECT_TRUE(families.contains(QString::fromUtf8(family)))
            << family << " not in " << families.join(u',').toStdString();
}

TEST_F(Fonts, EachFileRegistersItsFamilyAndStyle) {
    for (const FontCase &font : kFonts) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") +
                                                         QString::fromUtf8(font.file));
        ASSERT_GE(id, 0) << font.file;
        // Medium and SemiBold also register their legacy family ("Montserrat Medium") for old software;
        // what matters is that every file belongs to the one typographic family.
        const QStringList registered = QFontDatabase::applicationFontFamilies(id);
        EXPECT_TRUE(registered.contains(QString::fromUtf8(font.family)))
            << font.file << ": " << registered.join(u',').toStdString();
        EXPECT_TRUE(
            QFontDatabase::styles(QString::fromUtf8(font.family)).contains(QString::fromUtf8(font.style)))
            << font.file << ": styles "
            << QFontDatabase::styles(QString::fromUtf8(font.family)).join(u',').toStdString();
    }
}

TEST_F(Fonts, WeightsPickTheirOwnFace) {
    // One family per typeface: asking for a weight gets that face, not the nearest of Regular/Bold.
    const struct {
        const char *family;
        QFont::Weight weight;
        const char *style;
    } cases[] = {
        {"Montserrat", QFont::Normal, "Regular"},    {"Montserrat", QFont::Medium, "Medium"},
        {"Montserrat", QFont::DemiBold, "SemiBold"}, {"Montserrat", QFont::Bold, "Bold"},
        {"Cinzel", QFont::Normal, "Regular"},        {"Cinzel", QFont::Bold, "Bold"},
        {"Marcellus", QFont::Normal, "Regular"},
    };
    for (const auto &c : cases) {
        QFont font(QString::fromUtf8(c.family));
        font.setWeight(c.weight);
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), c.family);
        EXPECT_EQ(info.styleName().toStdString(), c.style) << c.family << " weight " << c.weight;
    }
}

TEST_F(Fonts, TextFontsCoverTheCongressLanguages) {
    // French and the Latin extensions (Turkish, Romanian, Polish names in the participant list).
    const QString text = QStringLiteral("Congrès à Tunis — Ştiinţă, Łódź, İstanbul, Œuvre, “ça”");
    for (const char *file :
         {"Montserrat-Regular.ttf", "Cinzel-Regular.ttf", "Marcellus-Regular.ttf", "TalvorQuest-Regular.ttf"}) {
        const QRawFont font(readResource(QStringLiteral(":/assets/fonts/") + QString::fromUtf8(file)), 16);
        ASSERT_TRUE(font.isValid()) << file;
        for (const QChar ch : text)
            EXPECT_TRUE(font.supportsCharacter(ch))
                << file << " lacks U+" << std::hex << unsigned(ch.unicode());
    }
}

// The games' faces draw figures that read as figures: a zero narrower than the letter O (Marcellus's
// own is as round as its O, so "+10" read "+IO").
TEST(GameFonts, FiguresAreNotLetters) {
    const auto box = [](const QRawFont &font, QChar ch) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(ch));
        return glyphs.size() == 1 ? font.pathForGlyph(glyphs[0]).boundingRect() : QRectF();
    };
    for (const char *file : {"Cinzel-Regular.ttf", "Cinzel-Bold.ttf", "TalvorQuest-Regular.ttf"}) {
        SCOPED_TRACE(file);
        const QRawFont font(readResource(QStringLiteral(":/assets/fonts/") + QString::fromUtf8(file)), 100);
        ASSERT_TRUE(font.isValid());
        const QRectF zero = box(font, u'0'), oh = box(font, u'O');
        EXPECT_LT(zero.width() / zero.height(), 0.85 * oh.width() / oh.height());
    }
    // The body face's figures are Cinzel's, at the size of its capitals.
    const QRawFont quest(readResource(QStringLiteral(":/assets/fonts/TalvorQuest-Regular.ttf")), 100);
    const QRawFont cinzel(readResource(QStringLiteral(":/assets/fonts/Cinzel-Regular.ttf")), 100);
    for (const QChar figure : QStringLiteral("0123456789"))
        EXPECT_TRUE(std::abs(box(quest, figure).height() - box(cinzel, figure).height()) < 1.5)
            << char(figure.unicode());
}

// The one emoji the texts use ("Congratulations! You Won! 🎉") comes with the app in colour.
TEST(GameFonts, TheEmojiSubsetHoldsWhatTheTextsUse) {
    const QRawFont emoji(readResource(QStringLiteral(":/assets/fonts/NotoColorEmoji-Subset.ttf")), 48);
    ASSERT_TRUE(emoji.isValid());
    EXPECT_TRUE(emoji.supportsCharacter(uint(0x1F389)));
}

TEST(IconFont, EveryNumberedGlyphIsDrawn) {
    QString error;
    const QList<GlyphRow> rows = readGlyphTable(sourcePath("assets/fonts/glyphs.txt"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GE(rows.size(), 36);
    const QRawFont font(readResource(QStringLiteral(":/assets/fonts/TalvorIcons.ttf")), 48);
    ASSERT_TRUE(font.isValid());
    QSet<char32_t> seen;
    for (const GlyphRow &row : rows) {
        EXPECT_FALSE(seen.contains(row.codePoint)) << row.name.toStdString() << ": code point used twice";
        seen.insert(row.codePoint);
        EXPECT_TRUE(font.supportsCharacter(uint(row.codePoint))) << row.name.toStdString();
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&row.codePoint, 1));
        ASSERT_EQ(glyphs.size(), 1);
        // A glyph that is there but blank (or a filled square from a bad import) would still "support" it.
        const QRectF box = font.pathForGlyph(glyphs[0]).boundingRect();
        EXPECT_GT(std::max(box.width(), box.height()), 20) << row.name.toStdString();
        EXPECT_LT(box.width(), 46) << row.name.toStdString();
        EXPECT_LT(box.height(), 46) << row.name.toStdString();
    }
    // The notification kinds keep their numbers.
    for (const char32_t code : {0xEB55u, 0xEBDEu, 0xE9C6u, 0xE98Fu, 0xEABFu})
        EXPECT_TRUE(seen.contains(code)) << std::hex << uint(code);
}

TEST(IconFont, MaterialCodePointTableMatchesTheFont) {
    const QByteArray table = readResource(QStringLiteral(":/assets/fonts/MaterialIcons.codepoints"));
    const QRawFont font(readResource(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf")), 24);
    ASSERT_TRUE(font.isValid());
    int rows = 0;
    QHash<QString, uint> byName;
    for (const QByteArray &line : table.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        bool ok = false;
        const uint code = fields[1].toUInt(&ok, 16);
        ASSERT_TRUE(ok) << line.toStdString();
        byName.insert(QString::fromLatin1(fields[0]), code);
        ++rows;
        EXPECT_TRUE(font.supportsCharacter(code)) << line.toStdString();
    }
    EXPECT_GT(rows, 2000);
    EXPECT_EQ(byName.value(QStringLiteral("notifications")), 0xe7f4u);
    EXPECT_EQ(byName.value(QStringLiteral("settings")), 0xe8b8u);
}

// --- Flags ------------------------------------------------------------------------------------------------

// The rows of a tab-separated table of tools/art ('#' comments and blank lines left out).
QList<QStringList> readTable(const char *relative) {
    QFile table(sourcePath(relative));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text)) << relative;
    QList<QStringList> rows;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

QString flagResource(const QString &name) {
    return QStringLiteral(":/assets/") + name + QStringLiteral(".png");
}

TEST(Flags, EveryNameIsA96PixelSquareServedFromItsFile) {
    // flags.tsv: name, flag code, the file in assets/ that holds the picture (the name itself or another).
    const QList<QStringList> rows = readTable("tools/art/flags.tsv");
    QSet<QString> codes;
    for (const QStringList &fields : rows) {
        ASSERT_EQ(fields.size(), 3) << fields.join(u'|').toStdString();
        codes.insert(fields[1]);
        const QString path = flagResource(fields[0]);
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(96, 96)) << path.toStdString();
        EXPECT_EQ(readResource(path), readResource(sourcePath("assets/") + fields[2] + QStringLiteral(".png")))
            << path.toStdString() << " is not the picture of assets/" << fields[2].toStdString() << ".png";
    }
    EXPECT_GE(codes.size(), 249) << "one flag per ISO 3166-1 country";
    EXPECT_GT(rows.size(), codes.size()) << "and the common other names";
}

TEST(Flags, EveryPictureIsKeptOnce) {
    QHash<QByteArray, QString> fileOf; // picture bytes -> the file holding them
    QSet<QString> files;
    int aliases = 0;
    for (const QStringList &fields : readTable("tools/art/flags.tsv")) {
        ASSERT_EQ(fields.size(), 3);
        const QString copy = sourcePath("assets/") + fields[0] + QStringLiteral(".png");
        if (fields[0] != fields[2]) {
            ++aliases;
            EXPECT_FALSE(QFile::exists(copy)) << copy.toStdString() << ": a copy of " << fields[2].toStdString();
            continue;
        }
        files.insert(fields[0]);
        const QByteArray bytes = readResource(copy);
        ASSERT_FALSE(bytes.isEmpty()) << copy.toStdString();
        EXPECT_FALSE(fileOf.contains(bytes))
            << copy.toStdString() << " is the same picture as " << fileOf.value(bytes).toStdString();
        fileOf.insert(bytes, fields[0]);
    }
    RecordProperty("files", int(files.size()));
    RecordProperty("aliases", aliases);
    EXPECT_GT(aliases, 60);
}

TEST(Flags, EveryAliasResolvesToAPictureOfItsFlag) {
    // flag-aliases.tsv: the other names people type, each with its flag code; all are in flags.tsv with
    // that code and load as a picture.
    QHash<QString, QString> codeOf;
    for (const QStringList &fields : readTable("tools/art/flags.tsv"))
        codeOf.insert(fields.value(0), fields.value(1));
    const QList<QStringList> aliases = readTable("tools/art/flag-aliases.tsv");
    ASSERT_GT(aliases.size(), 60);
    for (const QStringList &fields : aliases) {
        ASSERT_EQ(fields.size(), 2) << fields.join(u'|').toStdString();
        const QString name = fields[0].normalized(QString::NormalizationForm_C);
        EXPECT_EQ(codeOf.value(name).toStdString(), fields[1].toStdString()) << name.toStdString();
        QImageReader reader(flagResource(name));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(96, 96))
            << name.toStdString() << ": " << reader.errorString().toStdString();
    }
}

TEST(Flags, CountriesAsPeopleTypeThem) {
    // The profile shows "assets/" + country.toLower() + ".png".
    const char *const typed[] = {
        "Tunisia",
        "TUNISIA",
        "Algeria",
        "Morocco",
        "Libya",
        "Egypt",
        "France",
        "Germany",
        "United Kingdom",
        "UK",
        "Great Britain",
        "England",
        "USA",
        "United States",
        "United States of America",
        "Côte d'Ivoire",
        "Ivory Coast",
        "Türkiye",
        "Turkey",
        "Czech Republic",
        "Czechia",
        "Russia",
        "South Korea",
        "Korea",
        "UAE",
        "Palestine",
        "State of Palestine",
        "Netherlands",
        "Holland",
        "Saudi Arabia",
        "Tunisie",
        "Algérie",
        "Maroc",
        "Bosnia and Herzegovina",
        "Guinea-Bissau",
        "Virgin Islands (U.S.)",
        "São Tomé and Príncipe",
        "Réunion",
    };
    for (const char *country : typed) {
        const QString path =
            QStringLiteral(":/assets/") + QString::fromUtf8(country).toLower() + QStringLiteral(".png");
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
}

// --- Sound ------------------------------------------------------------------------------------------------

TEST(Sound, PageTurnIsAShortValidMp3) {
    const Mp3Summary mp3 = summariseMp3(readResource(QStringLiteral(":/assets/page_turn.mp3")));
    ASSERT_TRUE(mp3.error.isEmpty()) << mp3.error.toStdString();
    EXPECT_GT(mp3.seconds, 0.2);
    EXPECT_LT(mp3.seconds, 1.0);
}

TEST(Sound, Mp3WalkerRejectsDamage) {
    const QByteArray good = readResource(QStringLiteral(":/assets/page_turn.mp3"));
    ASSERT_FALSE(good.isEmpty());
    EXPECT_FALSE(summariseMp3(QByteArray()).error.isEmpty());
    EXPECT_FALSE(summariseMp3(good.left(good.size() - 7)).error.isEmpty()) << "truncated";
    EXPECT_FALSE(summariseMp3(QByteArray("RIFF....WAVEfmt ")).error.isEmpty()) << "not an mp3";
    // Damage inside a frame's audio data needs a decoder to notice; a broken frame header does not.
    ASSERT_GT(summariseMp3(good).frames, 2);
    QByteArray badHeader = good;
    badHeader[0] = 'x';
    EXPECT_FALSE(summariseMp3(badHeader).error.isEmpty());
}

TEST(Sound, PageTurnDecodes) {
    QAudioDecoder decoder;
    if (!decoder.isSupported())
        GTEST_SKIP() << "no audio decoding backend on this machine; the MP3 frame check above still ran";
    // A plain file keeps the backend on its ordinary path (no custom stream source).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("page_turn.mp3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/assets/page_turn.mp3"), copy));

    qint64 frames = 0;
    int sampleRate = 0;
    float peak = 0;
    QString failure;
    bool done = false;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        const QAudioFormat format = buffer.format();
        sampleRate = format.sampleRate();
        frames += buffer.frameCount();
        const auto *data = buffer.constData<char>();
        const int bytesPerSample = format.bytesPerSample();
        for (qsizetype i = 0; bytesPerSample > 0 && i + bytesPerSample <= buffer.byteCount();
             i += bytesPerSample)
            peak = std::max(peak, std::abs(format.normalizedSampleValue(data + i)));
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     [&](QAudioDecoder::Error) {
                         failure = decoder.errorString();
                         loop.quit();
                     });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit); // generous: a loaded CI machine under ASan
    decoder.setSource(QUrl::fromLocalFile(copy));
    decoder.start();
    if (!done && failure.isEmpty())
        loop.exec();
    decoder.stop();

    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(done) << "decoding did not finish (are the GStreamer base/good plugins installed?)";
    ASSERT_GT(sampleRate, 0);
    const double seconds = double(frames) / sampleRate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);
    EXPECT_GT(peak, 0.1f) << "decodes to near silence";
}

// --- Budget -----------------------------------------------------------------------------------------------

TEST(Budget, AssetsFolderIsAtMost20MB) {
    qint64 total = 0;
    QDirIterator it(sourcePath("assets"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    RecordProperty("bytes", QString::number(total).toStdString());
    EXPECT_LE(total, 20'000'000) << total << " bytes";
}

} // namespace
