pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One contact: a large avatar, the name and role, the number and position, "Call" and "Copy Number".
AppPage {
    id: page
    objectName: "contactDetailsPage"

    // The contact as it was when the page was opened (a navigation argument): name, role, phone.
    property var contact: ({})

    title: qsTr("Contact Details")
    showBack: true
    screenState: s

    ContactDetailsPageState {
        id: s
        contact: page.contact
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * ResponsiveUtils.padding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * ResponsiveUtils.padding, 560)
            x: (flick.width - width) / 2
            y: ResponsiveUtils.padding
            spacing: AppTheme.space.large

            // The avatar: its colour deepening towards the bottom, with a soft glow.
            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: AppTheme.space.medium
                implicitWidth: 140
                implicitHeight: 140
                Rectangle {
                    anchors.centerIn: parent
                    width: 136
                    height: 136
                    radius: width / 2
                    color: Qt.alpha(s.avatarColor, 0.18)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: s.avatarColor }
                        GradientStop { position: 1; color: Qt.alpha(s.avatarColor, 0.7 * s.avatarColor.a) }
                    }
                    Label {
                        anchors.centerIn: parent
                        text: s.avatarText
                        color: AppTheme.textOn(s.avatarColor)
                        font.pixelSize: AppTheme.fontSize.monogram
                        font.bold: true
                        Accessible.ignored: true
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                text: s.name
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.personName
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: qsTranslate("ContactsDirectory", s.role)
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.base
                implicitHeight: details.implicitHeight + 16
                radius: ResponsiveUtils.borderRadius
                color: AppTheme.darkTheme.surface
                ColumnLayout {
                    id: details
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    ContactDetailLine {
                        tint: AppTheme.accent
                        iconName: "phone"
                        label: qsTr("Phone Number")
                        value: s.phone
                        tappable: true
                        onTapped: s._callContactNumber()
                    }
                    Rectangle { Layout.fillWidth: true; Layout.leftMargin: AppTheme.space.iconIndentLarge; implicitHeight: 1; color: AppTheme.darkTheme.divider }
                    ContactDetailLine {
                        tint: AppTheme.blueAccent
                        iconName: "badge"
                        label: qsTr("Position", "a contact's role in the committee")
                        value: qsTranslate("ContactsDirectory", s.role)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.base
                spacing: AppTheme.space.medium
                AppButton {
                    objectName: "callButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 54
                    text: qsTr("Call", "button: phones the contact")
                    iconName: "phone"
                    color: AppTheme.accent
                    onClicked: s._callContactNumber()
                }
                AppButton {
                    objectName: "copyButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 54
                    text: qsTr("Copy Number")
                    iconName: "message"
                    color: AppTheme.blueAccent
                    onClicked: s._copyNumber()
                }
            }
        }
    }
}
