pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// A centred column at most `maxWidth` wide that scrolls when it is taller than the screen; its
// children are laid out top to bottom. Shown and hidden with a cross-fade.
Flickable {
    id: flick

    property real maxWidth: 600
    property bool showing: true
    property int fadeMs: 300
    readonly property real padding: ResponsiveUtils.padding
    readonly property real columnWidth: column.width
    default property alias content: column.data

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * padding)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    opacity: showing ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: flick.fadeMs } }

    // Scrolls to the end once the layout has made room for what just appeared there.
    property bool endWanted: false
    function showEnd() {
        endWanted = true
        toEnd.restart()
    }
    function scrollToEnd() { contentY = Math.max(0, contentHeight - height) }
    onContentHeightChanged: if (endWanted) scrollToEnd()
    Timer {
        id: toEnd
        interval: 250
        onTriggered: {
            flick.scrollToEnd()
            flick.endWanted = false
        }
    }

    ColumnLayout {
        id: column
        width: Math.min(flick.width - 2 * flick.padding, flick.maxWidth)
        x: (flick.width - width) / 2
        y: Math.max(flick.padding, (flick.height - implicitHeight) / 2)
        spacing: AppTheme.space.large
    }
}
