#include "Plural.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace SourcePlurals {
void install() {
    // One translator per application object (tests make several in one process); it goes with it.
    static QPointer<QCoreApplication> installedFor;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || installedFor == app)
        return;
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral(":/i18n/talvor_en.qm"))) {
        delete translator;
        return;
    }
    // Installed first, so a chosen language's catalogue (installed later) is asked before it.
    QCoreApplication::installTranslator(translator);
    installedFor = app;
}
} // namespace SourcePlurals
