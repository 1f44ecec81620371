pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The "Settings" tab: who is signed in, the terms, feedback and complaints, and logout.
AppPage {
    id: page
    objectName: "profileScreen"

    title: "Settings"
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: title + " page"
    titleSize: ResponsiveUtils.fontSize(20, 22, 24)
    screenState: s

    ProfileScreenState {
        id: s
    }

    component SectionHeading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: 14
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
                    spacing: 16
                    Image {
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 60
                        source: s.avatarSource
                        sourceSize.width: 120
                        sourceSize.height: 120
                        fillMode: Image.PreserveAspectFit
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "Avatar"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            Layout.fillWidth: true
                            text: s.fullName
                            color: AppTheme.textPrimary
                            font.pixelSize: 18
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: s.branch
                            color: AppTheme.darkTheme.textSecondary
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            SectionHeading {
                Layout.topMargin: 24 + 8
                text: "Account Information"
            }
            Repeater {
                model: s.accountTiles
                delegate: ProfileTile {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    onActivated: key => s._activateTile(key)
                }
            }

            SectionHeading {
                Layout.topMargin: 16 + 8
                text: "My programme"
            }
            AppComboBox {
                objectName: "reminderBox"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                label: "Reminder for starred events"
                fillColor: AppTheme.faintFill
                borderColor: AppTheme.clear
                model: s.reminderChoices
                currentIndex: s.reminderIndex
                onActivated: index => s._setReminderIndex(index)
            }

            SectionHeading {
                Layout.topMargin: 16 + 8
                visible: s.outbox.count > 0
                text: "Waiting to be sent"
            }
            RowLayout {
                Layout.fillWidth: true
                visible: s.outbox.count > 0
                spacing: 8
                Label {
                    objectName: "outboxCount"
                    Layout.fillWidth: true
                    text: s.outbox.line + " · saved on this device"
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                AppButton {
                    objectName: "outboxSendNow"
                    text: s.outbox.sending ? "Sending…" : "Send now"
                    enabled: !s.outbox.sending
                    radius: 12
                    pixelSize: 14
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
                    Layout.bottomMargin: 8
                    implicitHeight: waitingRow.implicitHeight + 20
                    radius: 12
                    color: AppTheme.faintFill
                    RowLayout {
                        id: waitingRow
                        anchors.fill: parent
                        anchors.margins: 10
                        anchors.leftMargin: 14
                        spacing: 8
                        AppIcon {
                            name: "schedule_send"
                            size: 22
                            color: AppTheme.accent
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                text: waitingItem.summary
                                color: AppTheme.textPrimary
                                font.pixelSize: 15
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: waitingItem.created !== ""
                                text: "Written " + waitingItem.created
                                color: AppTheme.darkTheme.textSecondary
                                font.pixelSize: 12
                            }
                        }
                        IconButton {
                            iconName: "delete_outline"
                            iconColor: AppTheme.darkTheme.error
                            description: "Discard " + waitingItem.summary
                            tooltip: "Discard"
                            onClicked: s._discardOutboxItem(waitingItem.id)
                        }
                    }
                }
            }

            SectionHeading {
                Layout.topMargin: 16 + 8
                text: qsTr("Language")
            }
            AppComboBox {
                objectName: "languageBox"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                label: qsTr("Language of the app")
                fillColor: AppTheme.faintFill
                borderColor: AppTheme.clear
                model: s.languageChoices
                currentIndex: s.languageIndex
                onActivated: index => s._setLanguageIndex(index)
            }

            SectionHeading {
                Layout.topMargin: 16 + 8
                text: "App Information"
            }
            Repeater {
                model: s.appTiles
                delegate: ProfileTile {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    onActivated: key => s._activateTile(key)
                }
            }

            AppButton {
                objectName: "logoutButton"
                Layout.fillWidth: true
                Layout.topMargin: 32 - 8
                text: "Logout"
                textColor: AppTheme.darkTheme.error
                color: AppTheme.tint(AppTheme.darkTheme.error, 0.1)
                borderColor: AppTheme.tint(AppTheme.darkTheme.error, 0.3)
                radius: 12
                pixelSize: 16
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
