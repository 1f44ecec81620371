pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Talvor

// The root: the window with the app's one theme, the navigation stack opening on the session gate,
// and the layer that draws dialogs and transient messages.
ApplicationWindow {
    id: window

    // Placed by main.cpp at a size that fits the screen, and shown once placed.
    width: 420
    height: 860
    minimumWidth: 320
    minimumHeight: 480
    visible: false
    title: "TALVOR 2025"
    color: AppTheme.darkTheme.background

    // Arabic is written right to left: the whole layout mirrors (dialogs and messages too, which
    // live in the window's overlay), while pictures and the map keep their sides.
    // qmllint disable
    // (Qt.application is Qt Quick's Application, which qmllint 6.4 takes for the plain QML one.)
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    // qmllint enable
    LayoutMirroring.childrenInherit: true

    Material.theme: Material.Dark
    Material.accent: AppTheme.accent
    Material.primary: AppTheme.darkTheme.primary
    Material.background: AppTheme.darkTheme.background
    Material.foreground: AppTheme.darkTheme.textOnSurface
    // Pixel sizes: the system's font-size setting never changes the app's text.
    font.pixelSize: AppTheme.darkTheme.bodyMedium

    Binding {
        target: ResponsiveUtils
        property: "windowWidth"
        value: window.width
    }

    NavigationStack {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        focus: true
        initialScreen: ScreenId.AuthWrapper
    }

    OverlayHost {
        objectName: "overlayHost"
        anchors.fill: parent
    }
}
