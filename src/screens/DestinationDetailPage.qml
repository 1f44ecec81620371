pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// Everything about one destination: its picture and name in a header that collapses into a bar,
// the visiting details, the description, highlights, tips, a map and the links.
AppPage {
    id: page
    objectName: "destinationDetailPage"

    // The destination record (a navigation argument).
    property var destination: ({})

    title: qsTranslate("Destinations", s.title)
    showTopBar: false
    screenState: s

    DestinationDetailPageState {
        id: s
        destination: page.destination
    }

    readonly property real headerHeight: 300
    readonly property real barHeight: 56
    readonly property real pad: ResponsiveUtils.padding
    // 0 while the header shows in full, 1 once it has collapsed into the bar.
    readonly property real collapsed: Math.min(1, Math.max(0, flick.contentY / (headerHeight - barHeight)))

    Flickable {
        id: flick
        objectName: "detailScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            width: flick.width
            spacing: 0

            // The header: the picture, a gradient and the name.
            Item {
                Layout.fillWidth: true
                implicitHeight: page.headerHeight
                clip: true
                DestinationPicture {
                    anchors.fill: parent
                    source: s.picture
                    iconSize: 80
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.3; color: AppTheme.clear }
                        GradientStop { position: 1.0; color: AppTheme.shade(0.7) }
                    }
                }
                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: page.pad
                    spacing: 6
                    opacity: 1 - page.collapsed
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("Destinations", s.title)
                        color: AppTheme.textPrimary
                        font.pixelSize: ResponsiveUtils.fontSize(28, 34, 38)
                        font.bold: true
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }
                    RowLayout {
                        spacing: 6
                        AppIcon { name: "location_on"; size: 18; color: AppTheme.accent }
                        Label {
                            text: qsTranslate("Destinations", s.location)
                            color: AppTheme.textOnImage
                            font.pixelSize: 16
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: 760
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: page.pad
                spacing: 28

                // 1. Opening hours, fee and category.
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: info.implicitHeight + 16
                    radius: ResponsiveUtils.borderRadius
                    color: AppTheme.darkTheme.surface
                    ColumnLayout {
                        id: info
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0
                        DetailInfoRow { icon: "schedule"; label: "Opening Hours"; value: qsTranslate("Destinations", s.openingHours) }
                        Rectangle { Layout.fillWidth: true; Layout.leftMargin: 56; implicitHeight: 1; color: AppTheme.darkTheme.divider }
                        DetailInfoRow { icon: "payments"; label: "Entrance Fee"; value: qsTranslate("Destinations", s.entranceFee) }
                        Rectangle { Layout.fillWidth: true; Layout.leftMargin: 56; implicitHeight: 1; color: AppTheme.darkTheme.divider }
                        DetailInfoRow { icon: "category"; label: "Category"; value: qsTranslate("Destinations", s.category) }
                    }
                }

                // 2. About.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    SectionHeading { text: "About" }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("Destinations", s.longDescription)
                        color: AppTheme.textSoft
                        font.pixelSize: 15
                        lineHeight: 1.6
                        wrapMode: Text.Wrap
                    }
                }

                // 3. Highlights.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    visible: s.highlights.length > 0
                    SectionHeading { text: "Highlights" }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: s.highlights
                            Rectangle {
                                id: chip
                                required property string modelData
                                width: Math.min(chipText.implicitWidth + 28, parent ? parent.width : 300)
                                height: chipText.implicitHeight + 14
                                radius: height / 2
                                color: Qt.alpha(AppTheme.accent, 0.12)
                                border.color: AppTheme.accent
                                border.width: 1
                                Label {
                                    id: chipText
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, chip.width - 28)
                                    text: qsTranslate("Destinations", chip.modelData)
                                    color: AppTheme.accentText
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }

                // 4. Travel tips.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    visible: s.tips.length > 0
                    SectionHeading { text: "Travel Tips" }
                    Repeater {
                        model: s.tips
                        RowLayout {
                            id: tip
                            required property string modelData
                            Layout.fillWidth: true
                            spacing: 12
                            AppIcon {
                                Layout.alignment: Qt.AlignTop
                                name: "lightbulb_outline"
                                size: 20
                                color: AppTheme.accent
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTranslate("Destinations", tip.modelData)
                                color: AppTheme.textSoft
                                font.pixelSize: 15
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                // 5. Location.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    SectionHeading { text: "Location" }
                    DestinationMap {
                        objectName: "destinationMap"
                        Layout.fillWidth: true
                        implicitHeight: 200
                        visible: s.hasCoordinates
                        placeName: qsTranslate("Destinations", s.title)
                        latitude: s.latitude
                        longitude: s.longitude
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("Destinations", s.address)
                        color: AppTheme.textSoft
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                }

                // 6. Contact and information.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    SectionHeading { text: "Contact & Information" }
                    DetailLinkRow {
                        visible: s.website !== ""
                        iconName: "language"
                        label: "Website"
                        value: s.website
                        onTapped: s._launchUrl(s.website)
                    }
                    DetailLinkRow {
                        iconName: "directions"
                        label: "Get Directions"
                        value: "Open in Maps"
                        onTapped: s._openInMaps()
                    }
                }
                Item { implicitHeight: 16 }
            }
        }
    }

    // Whatever takes the keyboard focus is scrolled into view, below the bar.
    FocusFollower {
        flickable: flick
        topInset: page.barHeight
    }

    // The bar: over the picture at first, then solid with the name once the header has collapsed.
    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: page.barHeight
        color: AppTheme.tint(AppTheme.darkTheme.appBar, page.collapsed)
        // A dark disc behind each button keeps it readable on a bright picture.
        Rectangle {
            anchors.centerIn: backButton
            width: 40
            height: 40
            radius: 20
            color: AppTheme.shade(0.35 * (1 - page.collapsed))
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            description: "Back"
            onClicked: Navigation.pop()
        }
        Label {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 130)
            text: qsTranslate("Destinations", s.title)
            color: AppTheme.textPrimary
            opacity: page.collapsed >= 1 ? 1 : 0
            font.pixelSize: AppTheme.darkTheme.appBarTitleSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Rectangle {
            anchors.centerIn: shareButton
            width: 40
            height: 40
            radius: 20
            color: AppTheme.shade(0.35 * (1 - page.collapsed))
        }
        IconButton {
            id: shareButton
            objectName: "shareButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "share"
            description: "Share"
            tooltip: "Share"
            onClicked: s._shareDestination()
        }
    }
}
