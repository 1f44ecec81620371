#include "FontLoader.h"

#include "Logging.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

const QStringList &FontLoader::expectedFiles() {
    static const QStringList files{
        QStringLiteral("Montserrat-Regular.ttf"),  QStringLiteral("Montserrat-Medium.ttf"),
        QStringLiteral("Montserrat-SemiBold.ttf"), QStringLiteral("Montserrat-Bold.ttf"),
        QStringLiteral("Cinzel-Regular.ttf"),      QStringLiteral("Cinzel-Bold.ttf"),
        QStringLiteral("Marcellus-Regular.ttf"),   QStringLiteral("MaterialIcons-Regular.ttf"),
        QStringLiteral("TalvorIcons.ttf"),         QStringLiteral("TalvorQuest-Regular.ttf"),
        QStringLiteral("NotoColorEmoji-Subset.ttf"), QStringLiteral("NotoSansArabic-Regular.ttf"),
        QStringLiteral("NotoSansArabic-Bold.ttf"), QStringLiteral("NotoNaskhArabic-Regular.ttf"),
        QStringLiteral("NotoNaskhArabic-Bold.ttf"),
    };
    return files;
}

QStringList FontLoader::loadAll(const QString &dir) {
    QStringList families;
    const QDir fonts(dir);
    const QStringList present =
        fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString &name : present) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        if (id < 0) {
            qCWarning(lcUi).noquote() << "Font" << fonts.filePath(name) << "could not be loaded";
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    for (const QString &name : expectedFiles())
        if (!present.contains(name))
            qCWarning(lcUi).noquote() << "Font" << fonts.filePath(name) << "is missing";

    // The Latin faces have no Arabic letters: Arabic text in them is drawn from a face of the same
    // spirit (the plain sans beside Montserrat, the classical Naskh beside the games' faces).
    const auto fallBack = [&families](const QString &family, const QString &arabic) {
        if (families.contains(arabic) && !QFont::substitutes(family).contains(arabic))
            QFont::insertSubstitution(family, arabic);
    };
    fallBack(QStringLiteral("Montserrat"), QStringLiteral("Noto Sans Arabic"));
    fallBack(QStringLiteral("Cinzel"), QStringLiteral("Noto Naskh Arabic"));
    fallBack(QStringLiteral("Marcellus"), QStringLiteral("Noto Naskh Arabic"));
    fallBack(QStringLiteral("Talvor Quest"), QStringLiteral("Noto Naskh Arabic"));
    return families;
}
