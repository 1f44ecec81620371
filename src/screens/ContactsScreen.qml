pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The contacts tab: the organising committee's phone book on this device.
AppPage {
    id: page
    objectName: "contactsScreen"

    title: qsTr("Contacts")
    showTopBar: false
    screenState: s
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: qsTr("Contacts page")

    ContactsScreenState {
        id: s
    }

    // The directory is read just after the screen is built, which shows the spinner first.
    Timer {
        interval: 0
        running: true
        onTriggered: s._loadContacts()
    }

    ScreenBody {
        anchors.fill: parent
        screenState: s

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // The bar: the title, the emergency numbers and "add".
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                Layout.leftMargin: ResponsiveUtils.padding
                Layout.rightMargin: AppTheme.space.tiny
                spacing: AppTheme.space.tiny
                Label {
                    id: heading
                    Layout.fillWidth: true
                    text: qsTr("Contacts")
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.textPrimary
                    font.pixelSize: AppTheme.fontSize.screenTitle
                    font.bold: true
                    NumberAnimation on opacity { running: !s.loading; from: 0; to: 1; duration: 500 }
                    Accessible.role: Accessible.Heading
                }
                IconButton {
                    objectName: "emergencyButton"
                    iconName: "emergency"
                    iconColor: AppTheme.darkTheme.error
                    description: qsTr("Emergency Numbers")
                    tooltip: description
                    onClicked: s._showEmergencyNumbersDialog()
                }
                IconButton {
                    objectName: "addContactButton"
                    iconName: "add"
                    iconColor: AppTheme.accent
                    description: qsTr("Add contact")
                    tooltip: description
                    onClicked: s._addNewContact()
                }
            }

            // The search, sliding in from the left as it fades in.
            AppTextField {
                id: search
                objectName: "contactSearch"
                Layout.fillWidth: true
                Layout.leftMargin: ResponsiveUtils.padding
                Layout.rightMargin: ResponsiveUtils.padding
                Layout.topMargin: AppTheme.space.tiny
                Layout.bottomMargin: AppTheme.space.base
                label: qsTr("Search contacts...")
                leadingIcon: "search"
                fillColor: AppTheme.darkTheme.surface
                text: s.searchText
                onTextChanged: s.searchText = text
                property real appear
                opacity: appear
                transform: Translate { x: (search.LayoutMirroring.enabled ? 1 : -1) * (1 - search.appear) * search.width / 5 }
                NumberAnimation on appear { running: !s.loading; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
                trailing: IconButton {
                    visible: search.text !== ""
                    iconName: "close"
                    iconSize: 18
                    iconColor: AppTheme.darkTheme.textSecondary
                    description: qsTr("Clear search")
                    onClicked: search.text = ""
                }
            }

            ListView {
                id: list
                objectName: "contactList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: s.rows
                leftMargin: ResponsiveUtils.padding
                rightMargin: ResponsiveUtils.padding
                bottomMargin: AppTheme.space.large
                spacing: AppTheme.space.base
                ScrollBar.vertical: ScrollBar {}
                delegate: ContactRow {
                    width: list.width - list.leftMargin - list.rightMargin
                    onOpened: s._navigateToContactDetails(contactIndex)
                    onCalled: s._callContactNumber(phone)
                    onStarToggled: s._toggleStar(contactIndex)
                    onDeleteRequested: s._deleteContact(contactIndex)
                }
                Label {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: s.contactCount === 0 ? qsTr("No contacts yet. Add one with the + button.")
                                               : qsTr("No contact matches your search")
                    color: AppTheme.darkTheme.textTertiary
                    font.pixelSize: AppTheme.fontSize.bodyLarge
                }
            }
        }
    }

    FocusFollower {
        flickable: list
    }

    FormDialog {
        objectName: "addContactDialog"
        form: s.addForm
        title: qsTr("Add New Contact")
        acceptText: qsTr("Add", "button: adds the contact")
        rejectText: qsTr("Cancel", "button")

        AppTextField {
            objectName: "nameField"
            Layout.fillWidth: true
            label: qsTr("Name", "a contact's name")
            text: s.addForm.name
            onTextChanged: s.addForm.name = text
        }
        AppTextField {
            objectName: "roleField"
            Layout.fillWidth: true
            label: qsTr("Role", "a contact's role")
            text: s.addForm.role
            onTextChanged: s.addForm.role = text
        }
        AppTextField {
            objectName: "phoneField"
            Layout.fillWidth: true
            label: qsTr("Phone Number")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: s.addForm.phone
            onTextChanged: s.addForm.phone = text
        }
    }
}
