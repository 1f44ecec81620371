pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The window's stack of screens, driven by the Navigation singleton. A screen that is being removed
// is told at once (its screenState's `shown` turns false), so a late result of its work changes
// nothing, even while its exit transition still runs.
StackView {
    id: stack

    property int initialScreen: -1

    function leaving(item) {
        const page = item as AppPage
        if (page && page.screenState)
            page.screenState.shown = false
    }

    Component.onCompleted: {
        if (initialScreen >= 0)
            push(Navigation.pageOf(initialScreen), {}, StackView.Immediate)
    }

    Connections {
        target: Navigation
        function onPushRequested(screen, page, properties) { stack.push(page, properties) }
        function onReplaceRequested(screen, page, properties) {
            stack.leaving(stack.currentItem)
            stack.replace(page, properties)
        }
        function onClearAllRequested(screen, page, properties) {
            for (let i = 0; i < stack.depth; ++i)
                stack.leaving(stack.get(i, StackView.DontLoad))
            stack.replace(null, page, properties)
        }
        function onPopRequested() {
            if (stack.depth > 1) {
                stack.leaving(stack.currentItem)
                stack.pop()
            }
        }
    }

    // The system's back action.
    Keys.onBackPressed: function (event) {
        if (depth > 1) {
            Navigation.pop()
            event.accepted = true
        }
    }
}
