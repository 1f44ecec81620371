pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The splash: the background picture, a darkening towards the bottom and the congress emblem.
Item {
    id: splash

    property alias screenState: state
    property alias shown: state.shown

    OnBoardScreenState {
        id: state
    }
    Component.onCompleted: state.start()

    OnceImage {
        anchors.fill: parent
        source: "qrc:/assets/background.jpg"
        fillMode: Image.PreserveAspectCrop
        // Half the picture's height (960 of 1920) where that covers the window: the decoder halves a
        // JPEG as it reads it, and nothing needs scaling again at whatever height the window has.
        sourceSize.height: splash.height <= 960 ? 960 : 1920
        asynchronous: false
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: AppTheme.clear }
            GradientStop { position: 1; color: AppTheme.shade(0.5) }
        }
    }
    OnceImage {
        anchors.centerIn: parent
        source: "qrc:/assets/icon.png"
        asynchronous: true
        height: 250
        sourceSize.height: 250
        description: "TALVOR 2025"
    }
}
