pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// The app's one theme: dark, with the accent most screens draw their highlights in. Views take
// every colour from here.
QtObject {
    readonly property color accent: "#FF2057"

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

    readonly property DarkTheme darkTheme: DarkTheme {}
    readonly property GameColors game: GameColors {}
}
