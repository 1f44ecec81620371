import QtQuick
import Talvor

// A screen with a state, for the navigation tests.
AppPage {
    property alias state: s
    screenState: s
    showBack: true
    title: "Screen"
    LoginScreenState { id: s }
}
