pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import Talvor as App

// Draws what C++ asks of the window through the Overlay channel: dialogs by kind, and transient
// messages by tone. Each dialog is made when asked for and destroyed when closed, and its answer
// goes back to the Overlay; a later one opens above the earlier ones.
Item {
    id: host

    // The dialogs open now, oldest first (tests and screen readers look here).
    property var openDialogs: []
    readonly property alias transientMessage: message

    // The fixed texts and colours of the one-button dialogs; `data` may add a message.
    readonly property var messageDialogs: ({
        [App.Overlay.Oops]: {
            objectName: "oops",
            iconName: "error_outline",
            title: qsTr("Oops!"),
            buttonText: qsTr("OK"),
            backgroundColor: App.AppTheme.alertSurface
        },
        [App.Overlay.LoginFailed]: {
            objectName: "loginFailed",
            iconName: "warning",
            title: qsTr("Login Failed"),
            message: qsTr("Wrong username or password. Please try again."),
            buttonText: qsTr("Try Again"),
            backgroundColor: App.AppTheme.darkTheme.surface
        }
    })

    function toneColor(tone) {
        switch (tone) {
        case App.Overlay.Error: return App.AppTheme.darkTheme.error
        case App.Overlay.Success: return App.AppTheme.success
        case App.Overlay.Warning: return App.AppTheme.warning
        case App.Overlay.Accent: return App.AppTheme.accent
        default: return App.AppTheme.darkTheme.surface
        }
    }

    function questionProperties(data) {
        const props = { objectName: "question" }
        const texts = { title: "title", text: "text", iconName: "iconName", acceptText: "acceptText",
                        acceptIcon: "acceptIcon", rejectText: "rejectText" }
        for (const key in texts) {
            if (data[key] !== undefined)
                props[texts[key]] = String(data[key])
        }
        if (data.radius !== undefined)
            props.cornerRadius = Number(data.radius)
        if (data.dismissable !== undefined)
            props.dismissable = !!data.dismissable
        if (data.acceptTone !== undefined)
            props.acceptColor = toneColor(data.acceptTone)
        if (data.iconTone !== undefined)
            props.iconColor = toneColor(data.iconTone)
        if (data.rejectTone !== undefined)
            props.rejectTextColor = toneColor(data.rejectTone)
        return props
    }

    function showDialog(request, kind, data) {
        data = data || {}
        let dialog = null
        if (kind === App.Overlay.EmergencyNumbers) {
            dialog = emergencyComponent.createObject(host, {
                objectName: "emergencyNumbers",
                numbers: data.numbers ?? [],
                groups: data.groups ?? []
            })
            if (dialog) {
                dialog.dial.connect(number => App.Overlay.pick(request, number))
                dialog.closed.connect(() => App.Overlay.answer(request, App.Overlay.Dismissed))
            }
        } else if (kind === App.Overlay.Question) {
            dialog = questionComponent.createObject(host, questionProperties(data))
            if (dialog)
                dialog.answered.connect(answer => App.Overlay.answer(request, answer))
        } else {
            const props = Object.assign({}, messageDialogs[kind] || {})
            for (const key of ["iconName", "title", "message", "buttonText"]) {
                if (data[key] !== undefined)
                    props[key] = String(data[key])
            }
            dialog = messageComponent.createObject(host, props)
            if (dialog)
                dialog.closed.connect(() => App.Overlay.answer(request, App.Overlay.Dismissed))
        }
        if (!dialog) {
            App.Overlay.answer(request, App.Overlay.Dismissed)
            return null
        }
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
        id: messageComponent
        App.AppDialog {}
    }
    Component {
        id: emergencyComponent
        App.EmergencyNumbersDialog {}
    }
    Component {
        id: questionComponent
        App.QuestionDialog {}
    }

    App.TransientMessage {
        id: message
        // Above the dialogs and their dim: a message about a dialog's input (a required field, a
        // failed add) shows while the dialog stays open.
        parent: (Controls.Overlay.overlay as Item) ?? host
    }

    Connections {
        target: App.Overlay
        function onDialogRequested(request, kind, data) { host.showDialog(request, kind, data) }
        function onMessageRequested(text, tone, durationMs) { message.show(text, host.toneColor(tone), durationMs) }
        function onMessageActionOffered(request, actionText) { message.offerAction(request, actionText) }
    }
}
