pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The tourism tab: a greeting, a search, category chips over the recommended strip, and the top
// destinations. Every card opens its destination's page.
AppPage {
    id: page
    objectName: "travelHomePage"

    title: qsTr("Map", "the tourism catalogue's title")
    showTopBar: false
    screenState: s
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: qsTr("Explore Tunisia")

    TravelHomePageState {
        id: s
    }

    readonly property bool tablet: ResponsiveUtils.tablet
    readonly property real pad: ResponsiveUtils.padding

    FocusFollower {
        flickable: flick
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: flick.width
            spacing: 0

            // 1. The greeting, sliding down into place as it fades in.
            RowLayout {
                id: header
                Layout.fillWidth: true
                Layout.leftMargin: page.pad
                Layout.rightMargin: page.pad
                Layout.topMargin: page.pad + AppTheme.space.base
                spacing: AppTheme.space.base
                property real appear
                opacity: appear
                transform: Translate { y: -(1 - header.appear) * 0.3 * header.height }
                NumberAnimation on appear { from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.tiny
                    Label {
                        text: qsTr("Hello, Talvorian!")
                        color: AppTheme.darkTheme.textSecondary
                        font.pixelSize: AppTheme.fontSize.heroKicker
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Explore Tunisia with us")
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.textPrimary
                        font.pixelSize: AppTheme.fontSize.heroHeadline
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                }
            }

            // 2. The search.
            AppTextField {
                id: search
                objectName: "destinationSearch"
                Layout.fillWidth: true
                Layout.leftMargin: page.pad
                Layout.rightMargin: page.pad
                Layout.topMargin: AppTheme.space.xlarge
                label: qsTr("Search destination, activities...")
                leadingIcon: "search"
                fillColor: AppTheme.darkTheme.surface
                text: s.searchText
                onTextChanged: s.searchText = text
                trailing: IconButton {
                    visible: search.text !== ""
                    iconName: "close"
                    iconSize: 18
                    iconColor: AppTheme.darkTheme.textSecondary
                    description: qsTr("Clear search")
                    onClicked: search.text = ""
                }
            }

            // 3. The category chips.
            ListView {
                id: chips
                objectName: "categoryChips"
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.wide
                implicitHeight: 44
                orientation: ListView.Horizontal
                spacing: AppTheme.space.snug
                leftMargin: page.pad
                rightMargin: page.pad
                clip: true
                model: s.chips
                boundsBehavior: Flickable.StopAtBounds
                delegate: CategoryChip {
                    required property string modelData
                    required property int index
                    label: qsTranslate("Destinations", modelData)
                    selected: modelData === s.selectedCategory
                    onTapped: s.selectedCategory = modelData
                    onActiveFocusChanged: if (activeFocus) chips.positionViewAtIndex(index, ListView.Contain)
                }
            }

            // 4. The recommended strip.
            Item {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.xlarge
                implicitHeight: page.tablet ? 300 : 260
                ListView {
                    id: recommended
                    objectName: "recommendedStrip"
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    spacing: AppTheme.space.large
                    leftMargin: page.pad
                    rightMargin: page.pad
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: s.recommended
                    delegate: DestinationCard {
                        required property int index
                        width: page.tablet ? 220 : 180
                        height: recommended.height
                        delay: 100 * index
                        onTapped: s._showDestinationDetail(title)
                        onActiveFocusChanged: if (activeFocus) recommended.positionViewAtIndex(index, ListView.Contain)
                    }
                }
                Label {
                    objectName: "recommendedEmpty"
                    anchors.centerIn: parent
                    visible: s.recommended.count === 0
                    width: parent.width - 2 * page.pad
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: s.searchText.trim() !== "" ? qsTr("No destination matches your search")
                                                     : qsTr("No destinations in this category yet")
                    color: AppTheme.darkTheme.textTertiary
                    font.pixelSize: AppTheme.fontSize.body
                }
            }

            // 5. The heading of the top destinations.
            Label {
                Layout.leftMargin: page.pad
                Layout.topMargin: AppTheme.space.sectionWide
                text: qsTr("Top Destinations")
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.heroSection
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            // 6. The top strip.
            Item {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.roomy
                // Room for a name of two lines under the tile.
                implicitHeight: page.tablet ? 150 : 130
                ListView {
                    id: topStrip
                    objectName: "topStrip"
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    spacing: AppTheme.space.roomy
                    leftMargin: page.pad
                    rightMargin: page.pad
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: s.topDestinations
                    delegate: SmallDestinationCard {
                        required property int index
                        height: topStrip.height
                        large: page.tablet
                        delay: 100 * index
                        onTapped: s._showDestinationDetail(title)
                        onActiveFocusChanged: if (activeFocus) topStrip.positionViewAtIndex(index, ListView.Contain)
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: s.topDestinations.count === 0
                    text: qsTr("No destination matches your search")
                    color: AppTheme.darkTheme.textTertiary
                    font.pixelSize: AppTheme.fontSize.body
                }
            }

            // 7. Room at the bottom.
            Item { implicitHeight: page.tablet ? 100 : 80 }
        }
    }
}
