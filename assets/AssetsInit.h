#pragma once

#include <QStringList>

// Registers the artwork resources (":/assets/..."). Linking talvor_assets already registers them at start-up;
// calling this as well is harmless and keeps the data linked where a linker would otherwise drop it.
void talvorAssetsInit();

// Adds every bundled font (":/assets/fonts/*.ttf|otf") to the application's font database, so that
// "Montserrat", "Cinzel", "Marcellus", "Material Icons" and "Talvor Icons" can be asked for by name.
// Call once after the QGuiApplication exists. Returns the families now available; a font that fails to load
// is reported with qWarning and skipped.
QStringList talvorLoadFonts();
