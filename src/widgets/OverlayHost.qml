import QtQuick
import QtQuick.Controls
import Talvor as App

// Draws what C++ asks of the window through the Overlay channel: dialogs by kind, and transient
// messages. Each dialog is made when asked for and destroyed when closed; a later one opens above
// the earlier ones.
Item {
    id: host

    // The dialogs open now, oldest first (tests and screen readers look here).
    property var openDialogs: []
    readonly property alias transientMessage: message

    // Every dialog kind the app knows, with its fixed texts and colours; `data` may add a message.
    readonly property var kinds: ({
        "oops": {
            iconName: "error_outline",
            title: "Oops!",
            buttonText: "OK",
            backgroundColor: "#2C2C2E"
        },
        "loginFailed": {
            iconName: "warning",
            title: "Login Failed",
            message: "Wrong username or password. Please try again.",
            buttonText: "Try Again",
            backgroundColor: "#1E1E1E"
        }
    })

    function showDialog(kind, data) {
        const props = Object.assign({}, kinds[kind] || {})
        for (const key of ["iconName", "title", "message", "buttonText"]) {
            if (data && data[key] !== undefined)
                props[key] = String(data[key])
        }
        const dialog = dialogComponent.createObject(host, props)
        if (!dialog)
            return null
        dialog.objectName = kind
        host.openDialogs = host.openDialogs.concat([dialog])
        dialog.closed.connect(function () {
            if (!host)
                return
            host.openDialogs = host.openDialogs.filter(d => d !== dialog)
            dialog.destroy()
        })
        dialog.open()
        return dialog
    }

    Component {
        id: dialogComponent
        AppDialog {}
    }

    TransientMessage {
        id: message
    }

    Connections {
        target: App.Overlay
        function onDialogRequested(kind, data) { host.showDialog(kind, data) }
        function onMessageRequested(text, background, durationMs) { message.show(text, background, durationMs) }
    }
}
