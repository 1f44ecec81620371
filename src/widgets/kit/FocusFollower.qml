pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// Scrolls a Flickable (or ListView) so that whatever inside it takes the keyboard focus is in view,
// `margin` pixels clear of its edges (and `topInset` clear of a bar drawn over its top).
Item {
    id: follower

    required property Flickable flickable
    property real margin: AppTheme.space.base
    property real topInset: 0

    function reveal(item) {
        const content = follower.flickable.contentItem
        let inside = item
        while (inside && inside !== content)
            inside = inside.parent
        if (!inside || item === content)
            return
        const f = follower.flickable
        const top = item.mapToItem(content, 0, 0).y
        const bottom = top + item.height
        const low = f.originY - f.topMargin
        const high = Math.max(low, f.originY + f.contentHeight + f.bottomMargin - f.height)
        if (top - follower.topInset - follower.margin < f.contentY)
            f.contentY = Math.max(low, top - follower.topInset - follower.margin)
        else if (bottom + follower.margin > f.contentY + f.height)
            f.contentY = Math.min(high, bottom + follower.margin - f.height)
    }

    Connections {
        target: follower.Window.window
        function onActiveFocusItemChanged() { follower.reveal(follower.Window.activeFocusItem) }
    }
}
