#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Every numbered glyph of the app's line-icon font ("Talvor Icons"), in one table. The font is built
// from assets/fonts/glyphs.txt, which uses the same numbers.
class Glyph : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Glyph only names glyph numbers")

public:
    enum Code : int {
        Bell = 0xEB55,
        System = 0xEBDE,   // a cog
        Reminder = 0xE9C6, // an alarm clock
        Event = 0xE98F,    // a calendar
        Info = 0xEABF,     // any other notification
        Home = 0xE900,
        Map = 0xE901,
        Contacts = 0xE902,
        Settings = 0xE903,
        Inbox = 0xE904,
        Games = 0xE905,
        Guide = 0xE906,
        Phone = 0xE907,
        Star = 0xE908,
        Trash = 0xE909,
        Plus = 0xE90A,
        Search = 0xE90B,
        Pin = 0xE90C,
        Clock = 0xE90D,
        Web = 0xE90E,
        Directions = 0xE90F,
        Copy = 0xE910,
        Feedback = 0xE911,
        Complaint = 0xE912,
        Logout = 0xE913,
        Terms = 0xE914,
        User = 0xE915,
        Trophy = 0xE916,
        Back = 0xE917,
        Chevron = 0xE918,
        Emergency = 0xE919,
        Book = 0xE91A,
        Language = 0xE91B,
        Lock = 0xE91C,
        Eye = 0xE91D,
        EyeOff = 0xE91E,
    };
    Q_ENUM(Code)

    static QString text(int code) { return QString(QChar(char16_t(code))); }
};
