pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One rated session in the Inbox: its average and number of ratings, how the stars were given, and
// the newest comments.
Rectangle {
    id: card

    required property string name
    required property string average
    required property string countText
    required property var distribution
    required property var shares
    required property var comments
    required property int moreComments
    required property bool expanded

    signal toggleComments()

    implicitHeight: column.implicitHeight + 24
    radius: AppTheme.radius.medium
    color: AppTheme.darkTheme.surface
    border.width: 1
    border.color: AppTheme.darkTheme.divider

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: AppTheme.space.medium
        spacing: AppTheme.space.base

        RowLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.medium
            ColumnLayout {
                spacing: 0
                Layout.alignment: Qt.AlignTop
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: card.average
                    color: AppTheme.textPrimary
                    font.pixelSize: AppTheme.fontSize.displayLarge
                    font.bold: true
                    Accessible.ignored: true
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    Repeater {
                        model: 5
                        delegate: AppIcon {
                            id: ratingStar
                            required property int index
                            name: Number(card.average) >= index + 0.75 ? "star"
                                  : Number(card.average) >= index + 0.25 ? "star_half" : "star_border"
                            size: 14
                            color: AppTheme.warning
                            // Stars fill from the right in Arabic: a half star is filled on its right.
                            transform: Scale {
                                origin.x: 7
                                xScale: ratingStar.LayoutMirroring.enabled ? -1 : 1
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: AppTheme.space.hair
                Label {
                    Layout.fillWidth: true
                    text: card.name
                    color: AppTheme.textPrimary
                    font.pixelSize: AppTheme.fontSize.bodyLarge
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Label {
                    text: card.countText
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: AppTheme.fontSize.caption
                }
                // 5 stars at the top.
                Repeater {
                    model: 5
                    delegate: RowLayout {
                        id: bar
                        required property int index
                        readonly property int stars: 5 - index
                        Layout.fillWidth: true
                        spacing: AppTheme.space.small
                        Label {
                            text: bar.stars
                            color: AppTheme.darkTheme.textSecondary
                            font.pixelSize: AppTheme.fontSize.micro
                            Layout.preferredWidth: 8
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 6
                            radius: height / 2
                            color: AppTheme.darkTheme.divider
                            Rectangle {
                                width: parent.width * (card.shares[bar.stars - 1] ?? 0)
                                height: parent.height
                                radius: height / 2
                                color: AppTheme.warning
                            }
                        }
                        Label {
                            text: card.distribution[bar.stars - 1] ?? 0
                            color: AppTheme.darkTheme.textSecondary
                            font.pixelSize: AppTheme.fontSize.micro
                            Layout.preferredWidth: 28
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }
        }

        Repeater {
            model: card.comments
            delegate: ColumnLayout {
                id: comment
                required property var modelData
                Layout.fillWidth: true
                spacing: AppTheme.space.hair
                Label {
                    Layout.fillWidth: true
                    text: "★".repeat(comment.modelData.stars) + (comment.modelData.dateLine !== "" ? "  ·  " + comment.modelData.dateLine : "")
                    color: AppTheme.warning
                    font.pixelSize: AppTheme.fontSize.micro
                    Accessible.name: qsTr("%n star(s)", "a rating", Number(comment.modelData.stars))
                }
                Label {
                    Layout.fillWidth: true
                    text: comment.modelData.text
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: AppTheme.fontSize.note
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }
        TextLink {
            visible: card.moreComments > 0 || card.expanded
            text: card.expanded ? qsTr("Show fewer comments") : qsTr("Show %n more comment(s)", "", card.moreComments)
            onClicked: card.toggleComments()
        }
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("%1: %2 of 5, %3", "an event's name, its average rating, how many ratings").arg(card.name).arg(card.average).arg(card.countText)
}
