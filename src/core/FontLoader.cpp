#include "FontLoader.h"

#include "Logging.h"

#include <QDir>
#include <QFontDatabase>

const QStringList &FontLoader::expectedFiles() {
    static const QStringList files{
        QStringLiteral("Montserrat-Regular.ttf"),  QStringLiteral("Montserrat-Medium.ttf"),
        QStringLiteral("Montserrat-SemiBold.ttf"), QStringLiteral("Montserrat-Bold.ttf"),
        QStringLiteral("Cinzel-Regular.ttf"),      QStringLiteral("Cinzel-Bold.ttf"),
        QStringLiteral("Marcellus-Regular.ttf"),   QStringLiteral("MaterialIcons-Regular.ttf"),
        QStringLiteral("TalvorIcons.ttf"),         QStringLiteral("TalvorQuest-Regular.ttf"),
        QStringLiteral("NotoColorEmoji-Subset.ttf"),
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

    return families;
}
