pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The "Settings" tab: who is signed in, the terms, feedback and complaints, and logout.
AppPage {
    id: page
    objectName: "profileScreen"

    title: qsTr("Settings", "the screen's title")
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: qsTr("%1 page", "%1 is the screen's title").arg(title)
    titleSize: AppTheme.fontSize.sectionHeading
    screenState: s

    ProfileScreenState {
        id: s
    }

    component SectionHeading: Label {
        Layout.fillWidth: true
        Layout.topMargin: AppTheme.space.base
        Layout.bottomMargin: AppTheme.space.base
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.body
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * ResponsiveUtils.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * ResponsiveUtils.margin, 720)
            x: (flick.width - width) / 2
            y: ResponsiveUtils.margin
            spacing: 0

            Rectangle {
                objectName: "profileCard"
                Layout.fillWidth: true
                implicitHeight: card.implicitHeight + 2 * ResponsiveUtils.padding
                radius: ResponsiveUtils.borderRadius
                color: AppTheme.light(0.1)
                RowLayout {
                    id: card
                    anchors.fill: parent
                    anchors.margins: ResponsiveUtils.padding
                    spacing: AppTheme.space.large
                    Image {
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 60
                        source: s.avatarSource
                        sourceSize.width: 120
                        sourceSize.height: 120
                        fillMode: Image.PreserveAspectFit
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Avatar")
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: AppTheme.space.tiny
                        Label {
                            Layout.fillWidth: true
                            text: s.fullName
                            horizontalAlignment: Text.AlignLeft
                            color: AppTheme.textPrimary
                            font.pixelSize: AppTheme.fontSize.title
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: s.branch
                            horizontalAlignment: Text.AlignLeft
                            color: AppTheme.darkTheme.textSecondary
                            font.pixelSize: AppTheme.fontSize.body
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            SectionHeading {
                Layout.topMargin: AppTheme.space.sectionLarge
                text: qsTr("Account Information")
            }
            Repeater {
                model: s.accountTiles
                delegate: ProfileTile {
                    Layout.fillWidth: true
                    Layout.bottomMargin: AppTheme.space.base
                    onActivated: key => s._activateTile(key)
                }
            }

            SectionHeading {
                Layout.topMargin: AppTheme.space.section
                text: qsTr("My programme")
            }
            AppComboBox {
                objectName: "reminderBox"
                Layout.fillWidth: true
                Layout.bottomMargin: AppTheme.space.base
                label: qsTr("Reminder for starred events")
                fillColor: AppTheme.faintFill
                borderColor: AppTheme.clear
                model: s.reminderChoices
                currentIndex: s.reminderIndex
                onActivated: index => s._setReminderIndex(index)
            }

            SectionHeading {
                Layout.topMargin: AppTheme.space.section
                visible: s.outbox.count > 0
                text: qsTr("Waiting to be sent")
            }
            RowLayout {
                Layout.fillWidth: true
                visible: s.outbox.count > 0
                spacing: AppTheme.space.base
                Label {
                    objectName: "outboxCount"
                    Layout.fillWidth: true
                    text: qsTr("%1 · saved on this device", "%1 says how many items wait").arg(s.outbox.line)
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: AppTheme.fontSize.body
                    wrapMode: Text.Wrap
                }
                AppButton {
                    objectName: "outboxSendNow"
                    text: s.outbox.sending ? qsTr("Sending…") : qsTr("Send now")
                    enabled: !s.outbox.sending
                    radius: AppTheme.radius.medium
                    pixelSize: AppTheme.fontSize.body
                    onClicked: s._sendOutboxNow()
                }
            }
            Repeater {
                model: s.outboxItems
                delegate: Rectangle {
                    id: waitingItem
                    required property string id
                    required property string summary
                    required property string created
                    Layout.fillWidth: true
                    Layout.bottomMargin: AppTheme.space.base
                    implicitHeight: waitingRow.implicitHeight + 20
                    radius: AppTheme.radius.medium
                    color: AppTheme.faintFill
                    RowLayout {
                        id: waitingRow
                        anchors.fill: parent
                        anchors.margins: AppTheme.space.snug
                        anchors.leftMargin: AppTheme.space.roomy
                        spacing: AppTheme.space.base
                        AppIcon {
                            name: "schedule_send"
                            size: 22
                            color: AppTheme.accent
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: AppTheme.space.hair
                            Label {
                                Layout.fillWidth: true
                                text: waitingItem.summary
                                color: AppTheme.textPrimary
                                font.pixelSize: AppTheme.fontSize.bodyLarge
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: waitingItem.created !== ""
                                text: qsTr("Written %1", "%1 is when the item was written").arg(waitingItem.created)
                                color: AppTheme.darkTheme.textSecondary
                                font.pixelSize: AppTheme.fontSize.caption
                            }
                        }
                        IconButton {
                            iconName: "delete_outline"
                            iconColor: AppTheme.darkTheme.error
                            description: qsTr("Discard %1", "%1 is the unsent item").arg(waitingItem.summary)
                            tooltip: qsTr("Discard", "button: drops an unsent item")
                            onClicked: s._discardOutboxItem(waitingItem.id)
                        }
                    }
                }
            }

            SectionHeading {
                Layout.topMargin: AppTheme.space.section
                text: qsTr("Language")
            }
            AppComboBox {
                objectName: "languageBox"
                Layout.fillWidth: true
                Layout.bottomMargin: AppTheme.space.base
                label: qsTr("Language of the app")
                fillColor: AppTheme.faintFill
                borderColor: AppTheme.clear
                model: s.languageChoices
                currentIndex: s.languageIndex
                onActivated: index => s._setLanguageIndex(index)
            }

            SectionHeading {
                Layout.topMargin: AppTheme.space.section
                text: qsTr("App Information")
            }
            Repeater {
                model: s.appTiles
                delegate: ProfileTile {
                    Layout.fillWidth: true
                    Layout.bottomMargin: AppTheme.space.base
                    onActivated: key => s._activateTile(key)
                }
            }

            AppButton {
                objectName: "logoutButton"
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.section
                text: qsTr("Logout", "button")
                textColor: AppTheme.darkTheme.error
                color: AppTheme.tint(AppTheme.darkTheme.error, 0.1)
                borderColor: AppTheme.tint(AppTheme.darkTheme.error, 0.3)
                radius: AppTheme.radius.medium
                pixelSize: AppTheme.fontSize.label
                weight: Font.DemiBold
                onClicked: s._showLogoutConfirmation()
            }
        }
    }

    FeedbackDialog {
        feedbackForm: s.feedbackForm
    }
    ComplaintDialog {
        complaintForm: s.complaintForm
    }
}
