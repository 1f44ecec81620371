pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The body of a screen that loads, the same on every screen: the spinner while its state loads,
// the common error view (naming what failed, "Try Again" loading again) when the load failed, the
// content otherwise. Screens that tell a failed load in a dialog of their own set `showErrorView`
// to false and keep their content.
Item {
    id: body

    required property ScreenState screenState
    property bool showErrorView: true
    property real spinnerSize: 50
    default property alias content: holder.data

    readonly property bool failed: screenState.loadStatus === ScreenState.Failed && showErrorView

    Item {
        id: holder
        anchors.fill: parent
        visible: !body.screenState.loading && !body.failed
    }
    FadingCircleSpinner {
        anchors.centerIn: parent
        size: body.spinnerSize
        visible: body.screenState.loading
    }
    ErrorView {
        anchors.fill: parent
        visible: body.failed
        what: body.screenState.loadProblem
        onRetry: body.screenState._reload()
    }
}
