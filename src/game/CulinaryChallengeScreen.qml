pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The culinary challenge: a dish, the grid of its ingredients mixed with decoys, the check and its
// result, dish after dish.
PaperPage {
    id: page
    objectName: "culinaryChallenge"

    title: qsTr("Culinary Challenge")
    barTitle: qsTr("Culinary Challenge")
    screenState: s

    CulinaryChallengeScreenState {
        id: s
    }
    // The result panel comes in below the grid: bring it into view.
    readonly property bool judged: s.submitted
    onJudgedChanged: if (judged) column.showEnd()

    // The run's points at the end of the bar (the right, or the left in Arabic).
    Rectangle {
        parent: page.bar
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.space.medium
        anchors.verticalCenter: parent.verticalCenter
        width: badgeRow.implicitWidth + 20
        height: 32
        radius: height / 2
        color: AppTheme.game.badge
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Points: %1").arg(s.runScore)
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: AppTheme.space.tiny
            AppIcon {
                name: "star"
                size: 18
                color: AppTheme.game.gold
            }
            Label {
                text: s.runScore
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.gameSize.textNote
                font.weight: Font.Bold
                Accessible.ignored: true
            }
        }
    }

    GameColumn {
        id: column
        anchors.fill: parent
        maxWidth: 600

        // The dish.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight + 24
            radius: AppTheme.gameSize.radiusPanel
            color: AppTheme.game.parchment
            border.color: AppTheme.game.paperEdge
            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: AppTheme.space.medium
                spacing: AppTheme.space.small
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: picture.failed ? 150
                        : Math.max(100, Math.min(page.height * 0.3,
                                                 picture.aspectRatio > 0 ? width / picture.aspectRatio : 150))
                    RoundedImage {
                        id: picture
                        objectName: "dishPicture"
                        anchors.fill: parent
                        source: s.dishImage
                        crop: false
                        radius: AppTheme.gameSize.radiusBadge
                        visible: !failed
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: picture.failed
                        radius: AppTheme.gameSize.radiusBadge
                        color: AppTheme.game.placeholder
                        AppIcon {
                            anchors.centerIn: parent
                            name: "restaurant"
                            size: 48
                            color: AppTheme.game.inkSoft
                        }
                    }
                }
                GameText {
                    Layout.fillWidth: true
                    display: true
                    text: s.dishName
                }
                GameText {
                    Layout.fillWidth: true
                    text: s.dishDescription
                    font.italic: true
                }
                GameText {
                    Layout.fillWidth: true
                    text: qsTr("Select the correct ingredients:")
                    font.weight: Font.DemiBold
                }
            }
        }

        GridView {
            id: grid
            objectName: "ingredientGrid"
            // Wide columns would make tall tiles: the grid keeps tiles of a phone's size.
            Layout.fillWidth: true
            Layout.maximumWidth: 440
            Layout.alignment: Qt.AlignHCenter
            // As tall as its tiles: the page scrolls, the grid never hides a tile inside itself.
            Layout.preferredHeight: Math.ceil(count / 2) * cellHeight
            interactive: false
            readonly property real gap: 12
            cellWidth: width / 2
            cellHeight: (cellWidth - gap) / 2.5 + gap
            model: s.offered
            delegate: Item {
                id: cell
                required property string name
                required property string label
                required property bool picked
                required property bool belongs
                width: grid.cellWidth
                height: grid.cellHeight
                IngredientTile {
                    x: cell.x === 0 ? 0 : grid.gap / 2
                    width: grid.cellWidth - grid.gap / 2
                    height: grid.cellHeight - grid.gap
                    name: cell.name
                    label: cell.label
                    picked: cell.picked
                    belongs: cell.belongs
                    onClicked: s._toggleIngredient(cell.name)
                }
            }
        }

        GameText {
            Layout.fillWidth: true
            visible: s.selected.length > 0
            text: s.selectedLine
        }

        GameButton {
            Layout.fillWidth: true
            visible: !s.submitted
            enabled: s.canSubmit
            text: s.checkLabel
            onClicked: s._submitAnswer()
        }

        Rectangle {
            Layout.fillWidth: true
            visible: s.submitted
            implicitHeight: result.implicitHeight + 28
            radius: AppTheme.gameSize.radiusPanel
            color: s.correct ? AppTheme.game.rightPanel : AppTheme.game.wrongPanel
            border.color: s.correct ? AppTheme.game.right : AppTheme.game.wrong
            ColumnLayout {
                id: result
                anchors.fill: parent
                anchors.margins: AppTheme.space.roomy
                spacing: AppTheme.space.base
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: AppTheme.space.base
                    AppIcon {
                        name: s.correct ? "check_circle" : "error"
                        size: 28
                        color: s.correct ? AppTheme.game.right : AppTheme.game.wrong
                    }
                    GameText {
                        display: true
                        text: s.resultTitle
                        font.pixelSize: AppTheme.gameSize.textEmblem
                    }
                }
                GameText {
                    Layout.fillWidth: true
                    visible: !s.correct
                    text: s.correctLine
                }
                GameText {
                    Layout.fillWidth: true
                    text: s.messageLine
                    font.weight: Font.DemiBold
                }
                GameButton {
                    Layout.fillWidth: true
                    text: qsTr("Next Dish")
                    color: s.correct ? AppTheme.game.right : AppTheme.game.wrong
                    onClicked: s._nextDish()
                }
            }
        }

        PracticeBanner {
            Layout.fillWidth: true
            visible: s.practice
        }
    }
}
