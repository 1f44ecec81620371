#include "Glyph.h"

#include <QFile>
#include <QMetaEnum>
#include <QSet>

#include <gtest/gtest.h>

// The code's glyph table and the recipe the icon font is built from must name the same numbers.
TEST(Glyphs, CodeTableMatchesTheIconFontRecipe) {
    QFile recipe(QStringLiteral(TALVOR_SOURCE_DIR "/assets/fonts/glyphs.txt"));
    ASSERT_TRUE(recipe.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<int> inFont;
    while (!recipe.atEnd()) {
        const QString line = QString::fromUtf8(recipe.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        bool ok = false;
        const int code = line.section(u' ', 0, 0).toInt(&ok, 16);
        ASSERT_TRUE(ok) << line.toStdString();
        inFont.insert(code);
    }
    const QMetaEnum table = QMetaEnum::fromType<Glyph::Code>();
    QSet<int> inCode;
    for (int i = 0; i < table.keyCount(); ++i) {
        inCode.insert(table.value(i));
        EXPECT_TRUE(inFont.contains(table.value(i))) << table.key(i) << " is not in the icon font";
    }
    for (int code : inFont)
        EXPECT_TRUE(inCode.contains(code)) << std::hex << code << " has no name in the code";
    EXPECT_EQ(Glyph::Bell, 0xEB55);
}
