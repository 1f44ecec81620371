pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// One offered ingredient: white while unpicked; picked, bold with a thicker border, green when it
// belongs to the dish and red when it does not. Pressing it picks or unpicks it.
Button {
    id: tile

    required property string name
    // The ingredient as written in the app's language (`name` is its English key).
    required property string label
    required property bool picked
    required property bool belongs

    text: label
    focusPolicy: Qt.StrongFocus
    checkable: false
    padding: AppTheme.space.base
    font.family: AppTheme.game.bodyFont
    font.pixelSize: AppTheme.gameSize.textNote
    font.weight: picked ? Font.Bold : Font.Normal

    readonly property color tone: belongs ? AppTheme.game.right : AppTheme.game.wrong

    contentItem: Label {
        text: tile.label
        font: tile.font
        color: AppTheme.game.ink
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: AppTheme.gameSize.radiusBadge
        color: !tile.picked ? AppTheme.game.tile : Qt.lighter(tile.tone, 1.75)
        border.width: tile.picked ? 3 : 1
        border.color: tile.picked ? tile.tone : AppTheme.game.paperEdge
        Behavior on color { ColorAnimation { duration: 200 } }
        Behavior on border.color { ColorAnimation { duration: 200 } }
        FocusRing {
            showing: tile.visualFocus
            cornerRadius: AppTheme.gameSize.radiusBadge
        }
    }

    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: picked
    Accessible.name: label
    Accessible.description: !picked ? "" : belongs ? qsTr("belongs to the dish") : qsTr("does not belong to the dish")
    Accessible.onPressAction: tile.clicked()
    Accessible.onToggleAction: tile.clicked()
}
