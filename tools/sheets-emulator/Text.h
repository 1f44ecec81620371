// Short conversions between Qt and standard strings, used throughout the emulator.
#pragma once

#include <QString>

#include <string>

namespace emu {

inline QString str(const char *latin1) {
    return QString::fromLatin1(latin1);
}
inline QString qstr(const std::string &utf8) {
    return QString::fromStdString(utf8);
}
inline std::string stdstr(const QString &text) {
    return text.toStdString();
}

} // namespace emu
