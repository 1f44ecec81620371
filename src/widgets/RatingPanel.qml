pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The participant's rating of a session on its page: 1 to 5 stars and an optional comment, open
// once the session has started.
Rectangle {
    id: panel

    required property EventPageState rating
    property bool wide: false

    implicitHeight: column.implicitHeight + 2 * 16
    radius: AppTheme.radius.card
    color: AppTheme.darkTheme.surface
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Rate this session")

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: AppTheme.space.large
        spacing: AppTheme.space.medium

        SectionHeading {
            text: qsTr("Rate this session")
        }
        Label {
            objectName: "ratingHint"
            Layout.fillWidth: true
            visible: !panel.rating.ratingOpen
            text: panel.rating.ratingHint
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.body
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: panel.rating.ratingOpen && panel.rating.savedStars > 0
            text: qsTr("Your rating: %n star(s). Rate again to change it.", "", panel.rating.savedStars)
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.body
            wrapMode: Text.Wrap
        }
        Row {
            visible: panel.rating.ratingOpen
            spacing: AppTheme.space.tiny
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Stars")
            Repeater {
                model: 5
                delegate: ToolButton {
                    id: star
                    required property int index
                    readonly property int value: index + 1
                    objectName: "ratingStar" + value
                    implicitWidth: 48
                    implicitHeight: 48
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    contentItem: AppIcon {
                        name: panel.rating.stars >= star.value ? "star" : "star_border"
                        size: 34
                        color: panel.rating.stars >= star.value ? AppTheme.warning : AppTheme.darkTheme.textSecondary
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: star.hovered ? AppTheme.hoverWash : AppTheme.clear
                        FocusRing {
                            showing: star.visualFocus
                            cornerRadius: width / 2
                            gap: 1
                        }
                    }
                    onClicked: panel.rating.stars = value
                    Keys.onReturnPressed: panel.rating.stars = value
                    Keys.onEnterPressed: panel.rating.stars = value
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: qsTr("%n star(s)", "", value)
                    Accessible.checkable: true
                    Accessible.checked: panel.rating.stars === value
                    Accessible.onPressAction: panel.rating.stars = value
                    Accessible.onToggleAction: panel.rating.stars = value
                }
            }
        }
        AppTextArea {
            objectName: "ratingComment"
            Layout.fillWidth: true
            visible: panel.rating.ratingOpen
            label: qsTr("Comment (optional)")
            hint: qsTr("What worked, what could be better...")
            lines: 3
            text: panel.rating.comment
            onTextChanged: panel.rating.comment = text
        }
        RowLayout {
            Layout.fillWidth: true
            visible: panel.rating.ratingOpen
            Label {
                Layout.fillWidth: true
                text: panel.rating.commentLength + " / " + panel.rating.maxCommentLength
                color: panel.rating.commentLength > panel.rating.maxCommentLength ? AppTheme.darkTheme.error
                                                                                 : AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.caption
                //: Read aloud under the comment: "12 of 500 characters".
                Accessible.name: qsTr("%1 of %n character(s)", "", panel.rating.maxCommentLength).arg(panel.rating.commentLength)
            }
            AppButton {
                objectName: "submitRatingButton"
                text: panel.rating.savedStars > 0 ? qsTr("Update rating") : qsTr("Submit rating")
                color: AppTheme.accent
                enabled: panel.rating.canSubmit
                onClicked: panel.rating._submitRating()
            }
        }
    }
}
