pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// The app's one theme: dark, with the accent most screens draw their highlights in. Views take
// every colour, text size, corner radius and spacing from here.
QtObject {
    readonly property color accent: "#FF2057"
    // The accent as the colour of text or a small icon's label on a surface or a card, where the
    // accent itself falls short of 4.5 : 1 (it keeps that on the background).
    readonly property color accentText: "#FF5C84"
    // Text drawn on a filled colour (a button, a chip, a badge, a message): the light or the dark
    // ink, whichever reads better on that fill (WCAG 2 contrast).
    readonly property color inkOnLight: "#101010"
    readonly property color inkOnDark: "#FFFFFF"

    function luminance(value) {
        const c = Qt.lighter(value, 1) // a colour from a name or a colour
        const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function textOn(fill) {
        return contrast(inkOnDark, fill) >= contrast(inkOnLight, fill) ? inkOnDark : inkOnLight
    }

    // Message tones and status colours.
    readonly property color success: "#4CAF50"
    readonly property color warning: "#FF9800"

    // Calls and deletions on the guide, contacts and tourism screens.
    readonly property color callBlue: "#2196F3"
    readonly property color blueAccent: "#448AFF"
    readonly property color redAccent: "#FF5252"
    // Cards drawn on the dark background: a gradient from the lighter to the darker shade.
    readonly property color cardTop: "#262628"
    readonly property color cardBottom: "#1A1A1C"

    // The ring around whatever has keyboard focus: light, and drawn outside the control, so it shows
    // on accent fills and on the dark background alike.
    readonly property color focusRing: "#F2F2F2"
    readonly property int focusRingWidth: 2

    // The login form's fields, drawn a step lighter than the theme's filled fields.
    readonly property color loginFieldFill: "#2A2A2A"
    readonly property color loginFieldBorder: "#808080"
    // The "Oops!" dialog's surface.
    readonly property color alertSurface: "#2C2C2E"

    // Text on the dark background, from the most to the least prominent.
    readonly property color textPrimary: "white"
    readonly property color textOnImage: Qt.rgba(1, 1, 1, 0.9)
    readonly property color textOnImageSoft: Qt.rgba(1, 1, 1, 0.85)
    readonly property color textSoft: "#D0D0D0"
    readonly property color textMuted: Qt.rgba(1, 1, 1, 0.7)
    readonly property color textHint: Qt.rgba(1, 1, 1, 0.5)
    readonly property color textDisabled: Qt.rgba(1, 1, 1, 0.4)

    // Nothing drawn: a fill or a border that is not there.
    readonly property color clear: "transparent"
    // The dim behind a modal dialog.
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.6)
    // The light washes laid over a control as the pointer rests on it or presses it.
    readonly property color hoverWash: Qt.rgba(1, 1, 1, 0.08)
    readonly property color pressWash: Qt.rgba(1, 1, 1, 0.16)
    // Faint light fills and borders on the dark background.
    readonly property color faintFill: Qt.rgba(1, 1, 1, 0.05)
    readonly property color faintBorder: Qt.rgba(1, 1, 1, 0.04)
    readonly property color outline: Qt.rgba(1, 1, 1, 0.24)
    // Dark surfaces a step away from the cards: pressed and hovered rows, placeholders.
    readonly property color surfaceHover: "#222222"
    readonly property color surfacePressed: "#262626"
    readonly property color surfaceRaised: "#2A2A2A"
    readonly property color surfaceRaisedHover: "#242424"
    readonly property color picturePlaceholder: "#3A3A3C"
    // The emergency rows: a dark red-tinged surface.
    readonly property color emergencySurface: "#181818"
    readonly property color emergencySurfaceHover: "#241818"
    readonly property color emergencySurfacePressed: "#2A1A1A"
    // The map's land while tiles load, and its attribution.
    readonly property color mapLand: "#E4E2DE"
    readonly property color mapInk: "#333333"
    readonly property color mapLabel: Qt.rgba(0.07, 0.07, 0.07, 0.72)
    // A category with no colour of its own.
    readonly property color neutral: "grey"

    // A colour of the theme at a given opacity: tinted tiles, shades over pictures, soft borders.
    function tint(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }
    function light(alpha: real): color {
        return Qt.rgba(1, 1, 1, alpha)
    }
    function shade(alpha: real): color {
        return Qt.rgba(0, 0, 0, alpha)
    }

    // The room between the lines of running text (the terms, a destination's story), as a proportion
    // of the line. Arabic letters already stand in a taller line of their own face: the Latin
    // proportion on top of it spaces them nearly twice as far apart.
    function proseLineHeight(latin: real): real {
        return application.layoutDirection === Qt.RightToLeft ? 1 : latin
    }
    // The application object, whose layout direction follows the language (typed plainly: the
    // linter knows only the core application's type).
    readonly property var application: Qt.application

    readonly property DarkTheme darkTheme: DarkTheme {}
    readonly property GameColors game: GameColors {}

    // Sizes: views take every text size, corner radius and spacing from here too.
    readonly property TypeScale fontSize: TypeScale {}
    readonly property Radii radius: Radii {}
    readonly property Spacing space: Spacing {}
    readonly property GameSizes gameSize: GameSizes {}
}
