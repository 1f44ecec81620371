pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The terms of service, opened on top of the login screen or the profile; the back arrow closes it.
AppPage {
    id: page
    objectName: "termsPage"

    title: qsTr("Terms & Conditions")
    showBack: true
    font.family: "Montserrat"

    screenState: terms

    TermsAndConditionsPageState {
        id: terms
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 64
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            x: 24
            y: 32
            width: flick.width - 48
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 64
                implicitHeight: 64
                radius: AppTheme.radius.medium
                color: AppTheme.tint(AppTheme.accent, 0.1)
                AppIcon {
                    anchors.centerIn: parent
                    name: "gavel"
                    size: 40
                    color: AppTheme.accent
                }
            }
            Label {
                Layout.topMargin: AppTheme.space.section
                Layout.fillWidth: true
                text: qsTr("Talvor Terms of Service")
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.display
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 40
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: AppTheme.light(0.12)
                }
            }
            Label {
                Layout.fillWidth: true
                text: terms.lastUpdated
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.body
                wrapMode: Text.Wrap
                // At the line's start in every language: the text's own direction places it (an
                // explicit left, mirrored, still drew this line at the left in Arabic).
            }
            Item { implicitHeight: 24 }

            Repeater {
                model: terms.terms
                delegate: RowLayout {
                    id: term
                    required property string number
                    required property string title
                    required property string content
                    Layout.fillWidth: true
                    Layout.bottomMargin: AppTheme.space.section
                    spacing: AppTheme.space.large

                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 28
                        implicitHeight: 28
                        radius: width / 2
                        color: AppTheme.accent
                        Label {
                            anchors.centerIn: parent
                            text: term.number
                            color: AppTheme.textOn(AppTheme.accent)
                            font.pixelSize: AppTheme.fontSize.body
                            font.bold: true
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: AppTheme.space.small
                        Label {
                            Layout.fillWidth: true
                            text: qsTranslate("TermsAndConditionsPageState", term.title)
                            color: AppTheme.textPrimary
                            font.pixelSize: AppTheme.fontSize.label
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTranslate("TermsAndConditionsPageState", term.content)
                            color: AppTheme.textMuted
                            font.pixelSize: AppTheme.fontSize.body
                            lineHeight: AppTheme.proseLineHeight(1.5)
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            Rectangle {
                Layout.topMargin: AppTheme.space.base
                Layout.fillWidth: true
                implicitHeight: agreement.implicitHeight + 32
                radius: AppTheme.radius.medium
                color: AppTheme.light(0.1)
                Label {
                    id: agreement
                    x: 16
                    y: 16
                    width: parent.width - 32
                    text: qsTr("By continuing to use Talvor, you acknowledge that you have read, understood, and agreed to these Terms and our Privacy Policy.")
                    color: AppTheme.textPrimary
                    font.pixelSize: AppTheme.fontSize.body
                    lineHeight: AppTheme.proseLineHeight(1.5)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
            Label {
                Layout.topMargin: AppTheme.space.large
                Layout.fillWidth: true
                text: terms.footer
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.caption
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
