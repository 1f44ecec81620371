pragma ComponentBehavior: Bound
import QtQuick

// The corner radii of the app's shapes in logical pixels (AppTheme.radius). A pill or a circle
// takes half its own height or width instead (`radius: height / 2`): that is its shape, not a size.
QtObject {
    // Tags and small plates.
    readonly property int tag: 6
    // Small plates: the "now" mark, an emergency number's icon, a notification type's swatch.
    readonly property int small: 8
    // Compact rows and badges.
    readonly property int compact: 10
    // Cards, fields and buttons: the theme's card radius.
    readonly property int medium: 12
    // Rows and panels of the guide and the terms.
    readonly property int large: 14
    // Larger cards and panels: the schedule's and the guide's cards, the event page's panels, the map.
    readonly property int card: 16
    // The guide's emergency button.
    readonly property int floatingButton: 18
    // A schedule card and a day chip at tablet width, a destination's picture card.
    readonly property int xlarge: 20
    // The login form's fields.
    readonly property int field: 24
}
