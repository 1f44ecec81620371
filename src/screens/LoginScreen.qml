pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// Sign-in with the organisers' user directory.
AppPage {
    id: page
    objectName: "loginScreen"

    title: qsTr("Login screen")
    showTopBar: false
    screenState: login
    background: Rectangle { color: AppTheme.darkTheme.background }

    LoginScreenState {
        id: login
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, form.implicitHeight + 2 * margin)
        readonly property real margin: ResponsiveUtils.padding + AppTheme.space.base
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form
            width: Math.min(flick.width - 2 * flick.margin, 480)
            x: (flick.width - width) / 2
            y: Math.max(flick.margin, (flick.height - implicitHeight) / 2)
            spacing: AppTheme.space.large

            OnceImage {
                Layout.alignment: Qt.AlignHCenter
                source: "qrc:/assets/logo.png"
                sourceSize.width: 200
                sourceSize.height: 200
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                description: qsTr("TALVOR 2025 logo")
            }
            OnceImage {
                // Natural size, scaled down only where the window is narrower than the picture.
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(implicitWidth, form.width)
                Layout.preferredHeight: implicitWidth > 0 ? implicitHeight * Layout.preferredWidth / implicitWidth : 0
                source: "qrc:/assets/title.png"
                description: "TALVOR 2025"
            }
            Item { implicitHeight: 16 }

            AppTextField {
                id: username
                objectName: "usernameField"
                Layout.fillWidth: true
                label: qsTr("Username")
                leadingIcon: "person"
                fillColor: AppTheme.loginFieldFill
                borderColor: AppTheme.loginFieldBorder
                text: login.username
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onTextChanged: login.username = text
                onAccepted: password.forceActiveFocus()
            }
            AppTextField {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                label: qsTr("Password")
                leadingIcon: "lock"
                fillColor: AppTheme.loginFieldFill
                borderColor: AppTheme.loginFieldBorder
                text: login.password
                echoMode: login.passwordHidden ? TextInput.Password : TextInput.Normal
                passwordCharacter: "\u2022"
                // No smart dashes, quotes or predictions on a password, shown or not.
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onTextChanged: login.password = text
                onAccepted: if (!login.loginRunning) login._handleLogin()

                trailing: IconButton {
                    objectName: "eyeButton"
                    iconName: login.passwordHidden ? "visibility" : "visibility_off"
                    iconColor: AppTheme.darkTheme.textSecondary
                    description: login.passwordHidden ? qsTr("Show password") : qsTr("Hide password")
                    onClicked: login.togglePasswordHidden()
                }
            }
            TextLink {
                objectName: "termsLink"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Review and Agree to Terms")
                onClicked: login.openTerms()
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: 50
                FadingCircleSpinner {
                    objectName: "loginSpinner"
                    anchors.centerIn: parent
                    visible: login.loginRunning
                    color: AppTheme.accent
                    size: 30
                    periodMs: 1200
                }
                AppButton {
                    objectName: "loginButton"
                    anchors.fill: parent
                    visible: !login.loginRunning
                    text: qsTr("Login", "button: signs in")
                    color: AppTheme.accent
                    radius: AppTheme.radius.field
                    pixelSize: AppTheme.fontSize.label
                    onClicked: login._handleLogin()
                }
            }
        }
    }
}
