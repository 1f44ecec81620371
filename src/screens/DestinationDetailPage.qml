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
                    spacing: AppTheme.space.small
                    opacity: 1 - page.collapsed
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("Destinations", s.title)
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.textPrimary
                        font.pixelSize: AppTheme.fontSize.heroTitle
                        font.bold: true
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }
                    RowLayout {
                        spacing: AppTheme.space.small
                        AppIcon { name: "location_on"; size: 18; color: AppTheme.accent }
                        Label {
                            text: qsTranslate("Destinations", s.location)
                            color: AppTheme.textOnImage
                            font.pixelSize: AppTheme.fontSize.label
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: 760
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: page.pad
                spacing: AppTheme.space.sectionWide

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
                        DetailInfoRow { icon: "schedule"; label: qsTr("Opening Hours"); value: qsTranslate("Destinations", s.openingHours) }
                        Rectangle { Layout.fillWidth: true; Layout.leftMargin: AppTheme.space.iconIndent; implicitHeight: 1; color: AppTheme.darkTheme.divider }
                        DetailInfoRow { icon: "payments"; label: qsTr("Entrance Fee"); value: qsTranslate("Destinations", s.entranceFee) }
                        Rectangle { Layout.fillWidth: true; Layout.leftMargin: AppTheme.space.iconIndent; implicitHeight: 1; color: AppTheme.darkTheme.divider }
                        DetailInfoRow { icon: "category"; label: qsTr("Category", "a destination's kind"); value: qsTranslate("Destinations", s.category) }
                    }
                }

                // 2. About.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.snug
                    SectionHeading { text: qsTr("About", "heading: the destination's description") }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("Destinations", s.longDescription)
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.textSoft
                        font.pixelSize: AppTheme.fontSize.bodyLarge
                        lineHeight: AppTheme.proseLineHeight(1.6)
                        wrapMode: Text.Wrap
                    }
                }

                // 3. Highlights.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.medium
                    visible: s.highlights.length > 0
                    SectionHeading { text: qsTr("Highlights") }
                    Flow {
                        Layout.fillWidth: true
                        spacing: AppTheme.space.base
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
                                    font.pixelSize: AppTheme.fontSize.note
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
                    spacing: AppTheme.space.medium
                    visible: s.tips.length > 0
                    SectionHeading { text: qsTr("Travel Tips") }
                    Repeater {
                        model: s.tips
                        RowLayout {
                            id: tip
                            required property string modelData
                            Layout.fillWidth: true
                            spacing: AppTheme.space.medium
                            AppIcon {
                                Layout.alignment: Qt.AlignTop
                                name: "lightbulb_outline"
                                size: 20
                                color: AppTheme.accent
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTranslate("Destinations", tip.modelData)
                                horizontalAlignment: Text.AlignLeft
                                color: AppTheme.textSoft
                                font.pixelSize: AppTheme.fontSize.bodyLarge
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                // 5. Location.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.medium
                    SectionHeading { text: qsTr("Location", "heading: where the destination is") }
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
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.textSoft
                        font.pixelSize: AppTheme.fontSize.body
                        wrapMode: Text.Wrap
                    }
                }

                // 6. Contact and information.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.snug
                    SectionHeading { text: qsTr("Contact & Information") }
                    DetailLinkRow {
                        visible: s.website !== ""
                        iconName: "language"
                        label: qsTr("Website")
                        value: s.website
                        onTapped: s._launchUrl(s.website)
                    }
                    DetailLinkRow {
                        iconName: "directions"
                        label: qsTr("Get Directions")
                        value: qsTr("Open in Maps")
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
            radius: width / 2
            color: AppTheme.shade(0.35 * (1 - page.collapsed))
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: AppTheme.space.base
            anchors.verticalCenter: parent.verticalCenter
            // Back points the way the layout reads: right in Arabic.
            iconName: LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"
            description: qsTr("Back", "button: the previous screen")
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
            radius: width / 2
            color: AppTheme.shade(0.35 * (1 - page.collapsed))
        }
        IconButton {
            id: shareButton
            objectName: "shareButton"
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.space.base
            anchors.verticalCenter: parent.verticalCenter
            iconName: "share"
            description: qsTr("Share", "button")
            tooltip: qsTr("Share", "button")
            onClicked: s._shareDestination()
        }
    }
}
