pragma ComponentBehavior: Bound
import QtQuick

// The app's spacing steps in logical pixels (AppTheme.space): the gaps between items, the margins
// around them and the padding inside them. Most steps are on a grid of two; the odd ones are optical
// nudges. The named insets at the end are the few gaps measured from a drawing (past an icon, above a
// floating button).
QtObject {
    // An optical nudge of one pixel: text set against an icon's top.
    readonly property int hairline: 1
    // Lines of one block: a title and its subtitle, a badge's top and bottom padding.
    readonly property int hair: 2
    // An optical nudge: a card's shadow offset below it.
    readonly property int nudge: 3
    // Between an icon and its label, chips in a row, a tight column.
    readonly property int tiny: 4
    // The top and bottom padding of a number pill.
    readonly property int pill: 5
    // Inside chips and tags, between lines of a small group.
    readonly property int small: 6
    // The default gap between the items of a column or a row.
    readonly property int base: 8
    // A snug inner margin: compact rows, a banner.
    readonly property int snug: 10
    // Between cards of a list and around a card's content.
    readonly property int medium: 12
    // Inside a card that holds a picture or an icon plate.
    readonly property int roomy: 14
    // A page's side margin on a phone, around a panel's content.
    readonly property int large: 16
    // Wide chips' side padding, the gap between groups of a dialog.
    readonly property int wide: 18
    // A page's and a card's margins at tablet width.
    readonly property int xlarge: 20
    // Between sections; a dialog's padding.
    readonly property int section: 24
    // Between the sections of a destination's page.
    readonly property int sectionWide: 28
    // Above the first section under a screen's header.
    readonly property int sectionLarge: 32
    // A dialog's distance from the top and bottom of the window.
    readonly property int block: 48

    // The indent of a divider or a line that starts past a leading round icon.
    readonly property int iconIndentSmall: 54
    readonly property int iconIndent: 56
    readonly property int iconIndentLarge: 68
    // The room a button with an icon leaves before its label for the icon.
    readonly property int buttonIconInset: 28
    // The room a text area leaves above its text for its raised caption.
    readonly property int captionClearance: 22
    // What a list leaves below its last card for the floating "add" button.
    readonly property int floatingButtonClearance: 88
    readonly property int floatingButtonClearanceLarge: 96
}
