#pragma once

#include <QString>
#include <QStringList>

// Registers the app's typefaces and icon fonts before the first screen is built. A missing or broken
// file is logged and skipped: text then falls back to the default font, which beats not starting.
namespace FontLoader {

inline constexpr const char *resourceDir = ":/assets/fonts";

// Every font file under `dir` (.ttf, .otf); returns the families that were added.
QStringList loadAll(const QString &dir = QString::fromLatin1(resourceDir));

// The files the screens rely on, by name; those absent from `dir` are logged.
const QStringList &expectedFiles();

} // namespace FontLoader
