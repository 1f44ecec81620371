pragma ComponentBehavior: Bound
import QtQuick

// The values of the app's one dark theme (AppTheme.darkTheme), as a type of its own so that every
// use of a name is checked.
QtObject {
    readonly property bool dark: true

    readonly property color background: "#101010"
    readonly property color appBar: "#101010"
    readonly property color primary: "#101010"
    readonly property color secondary: "#101010"
    readonly property color surface: "#1E1E1E"
    readonly property color error: "#F44336"

    readonly property color textOnPrimary: "white"
    readonly property color textOnSurface: "white"
    readonly property color textOnError: "white"
    readonly property color textPrimary: "white"
    readonly property color textSecondary: "#B3B3B3"
    readonly property color textTertiary: "#9E9E9E"

    readonly property color fieldFill: "#2E2E2E"
    readonly property color fieldBorder: "#2A2A2A"
    readonly property int fieldBorderWidth: 1
    readonly property color fieldFocusedBorder: "#101010"
    readonly property int fieldFocusedBorderWidth: 2

    readonly property color divider: "#2A2A2A"
    readonly property int dividerWidth: 1

    readonly property color navigationBar: surface
    readonly property color navigationSelected: "#101010"
    readonly property color navigationUnselected: "#9E9E9E"

    readonly property int appBarTitleSize: 20
    readonly property int appBarTitleWeight: Font.DemiBold

    readonly property int cardElevation: 4
    readonly property int cardRadius: 12
    readonly property int cardMarginHorizontal: 16
    readonly property int cardMarginVertical: 8

    readonly property int dialogElevation: 8
    readonly property int dialogRadius: 20
    readonly property int dialogTitleSize: 20

    readonly property int messageRadius: 12

    readonly property color buttonBackground: "#101010"
    readonly property int buttonTextSize: 14
    readonly property int buttonRadius: 12

    readonly property int themeAnimationMs: 200

    // Text sizes in logical pixels; the system's text scale never changes them.
    readonly property int displayLarge: 32
    readonly property int displayMedium: 24
    readonly property int displaySmall: 20
    readonly property int headlineLarge: 24
    readonly property int headlineMedium: 20
    readonly property int headlineSmall: 18
    readonly property int titleLarge: 18
    readonly property int titleMedium: 14
    readonly property int titleSmall: 12
    readonly property int bodyLarge: 16
    readonly property int bodyMedium: 14
    readonly property int bodySmall: 12
    readonly property int labelLarge: 14
    readonly property int labelMedium: 12
    readonly property int labelSmall: 10
}
