#include "AssetsInit.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QtCore/qglobal.h>

void talvorAssetsInit() {
    // Q_INIT_RESOURCE must be used outside any namespace; registering twice is a no-op.
    Q_INIT_RESOURCE(talvor_assets);
}

QStringList talvorLoadFonts() {
    talvorAssetsInit();
    QStringList families;
    QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                    QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qWarning("Could not load the font %s", qPrintable(path));
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}
