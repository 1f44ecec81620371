import QtQuick
import QtQuick.Controls
import QtTest
import Talvor
import Talvor as App

// What every form dialog does with the keyboard and the pointer: it opens with focus in its first
// field, Escape in an open drop-down closes only the list, and a tap outside never throws away what
// was typed.
Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "Dialogs"
        when: windowShown

        Component {
            id: harness
            Harness {}
        }

        function init() { UiTest.reset() }

        // The screen, shown above the terms page like a pushed screen, once its load has settled.
        function open(screen, args) {
            const h = createTemporaryObject(harness, root, { initialScreen: ScreenId.TermsAndConditionsPage })
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            Navigation.push(screen, args || {})
            tryVerify(() => h.stack.depth === 2 && !h.stack.busy, 5000)
            tryVerify(() => !h.stack.currentItem.screenState.loading, 10000)
            // A failed load of the guide or the schedule tells it in a dialog: close it first.
            if (h.dialogKinds().indexOf("question") >= 0) {
                mouseClick(findChild(h.overlay.openDialogs[0], "rejectButton"))
                tryVerify(() => h.overlay.openDialogs.length === 0, 5000)
            }
            return h
        }
        // The popup that shows a form: the FormDialog whose form it is.
        function dialogOf(item, form) {
            if (item.form === form && item.opened !== undefined)
                return item
            const kids = item.children ?? []
            for (let i = 0; i < kids.length; ++i) {
                const found = dialogOf(kids[i], form)
                if (found)
                    return found
            }
            if (item.data) {
                for (let i = 0; i < item.data.length; ++i) {
                    const d = item.data[i]
                    if (d && d.form === form && d.opened !== undefined)
                        return d
                }
            }
            return null
        }
        function openForm(data) {
            if (data.user)
                UiTest.loadUser(data.user)
            if (data.cache)
                UiTest.setPreference("cached_events", "[]")
            const h = open(data.screen, data.args)
            const page = h.stack.currentItem
            const form = page.screenState[data.form]
            form._open()
            const dialog = dialogOf(page, form)
            verify(dialog !== null, "the dialog of " + data.form)
            tryVerify(() => dialog.opened, 5000)
            return { h: h, page: page, form: form, dialog: dialog }
        }

        function forms() {
            return [
                { tag: "Add New Event", screen: ScreenId.SchedulePage, user: "admin", cache: true, form: "addEventForm",
                  first: "eventNameField" },
                { tag: "Add Notification", screen: ScreenId.NotificationsWidget, args: { role: "admin" },
                  form: "addForm", first: "notificationTitleField" },
                { tag: "Send Feedback", screen: ScreenId.ProfileScreen, user: "participant", form: "feedbackForm",
                  first: "feedbackField" },
                { tag: "Submit Complaint", screen: ScreenId.ProfileScreen, user: "participant", form: "complaintForm",
                  first: "complaintTitleField" },
                { tag: "Add New Guide Item", screen: ScreenId.TunisiaGuidePage, user: "admin", form: "addForm",
                  first: "categoryBox" },
                { tag: "Add New Contact", screen: ScreenId.ContactsScreen, form: "addForm", first: "nameField" },
            ]
        }

        function test_focusStartsInTheFirstField_data() { return forms() }
        function test_focusStartsInTheFirstField(data) {
            const o = openForm(data)
            const first = findChild(o.dialog, data.first)
            verify(first !== null, data.first)
            tryVerify(() => first.activeFocus, 2000, data.first + " has the keyboard focus")
            // Typing goes into it (a drop-down takes no text).
            if (first.text !== undefined && !(first instanceof ComboBox)) {
                keyClick(Qt.Key_A)
                compare(first.text, "a")
            }
            // Closed and opened again: the first field again, not the last control that had focus.
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !o.form.open, 5000)
            o.form._open()
            tryVerify(() => o.dialog.opened, 5000)
            tryVerify(() => first.activeFocus, 2000, data.first + " has the focus again")
        }

        // Keys typed the moment a dialog appears, while it is still opening, go into its first field.
        function test_keysTypedAsTheDialogOpensAreKept_data() {
            return forms().filter(f => f.first !== "categoryBox")
        }
        function test_keysTypedAsTheDialogOpensAreKept(data) {
            if (data.user)
                UiTest.loadUser(data.user)
            if (data.cache)
                UiTest.setPreference("cached_events", "[]")
            const h = open(data.screen, data.args)
            const page = h.stack.currentItem
            const form = page.screenState[data.form]
            form._open()
            const dialog = dialogOf(page, form)
            verify(dialog !== null, "the dialog of " + data.form)
            verify(!dialog.opened, "still opening")
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            const first = findChild(dialog, data.first)
            compare(first.text, "ok")
            tryVerify(() => dialog.opened, 5000)
            verify(first.activeFocus, data.first + " keeps the focus")
        }

        function test_escapeInAnOpenDropDownClosesOnlyTheList_data() {
            return [
                { tag: "complaint type", screen: ScreenId.ProfileScreen, user: "participant", form: "complaintForm",
                  box: "complaintTypeBox" },
                { tag: "notification type", screen: ScreenId.NotificationsWidget, args: { role: "admin" },
                  form: "addForm", box: "notificationTypeBox" },
                { tag: "event day", screen: ScreenId.SchedulePage, user: "admin", cache: true, form: "addEventForm",
                  box: "eventDayBox" },
            ]
        }
        function test_escapeInAnOpenDropDownClosesOnlyTheList(data) {
            const o = openForm(data)
            const box = findChild(o.dialog, data.box)
            // Opened as a screen reader's press or a tap opens it, while the keyboard focus is still
            // in the dialog's first field.
            verify(!box.activeFocus)
            box.popup.open()
            tryVerify(() => box.popup.opened, 5000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !box.popup.visible, 5000)
            wait(100)
            verify(o.dialog.opened, "the dialog stays open")
            verify(o.form.open)
            // With the list closed, Escape closes the dialog.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !o.form.open, 5000)
            // And from the keyboard: Space opens the list, Escape closes only the list.
            o.form._open()
            tryVerify(() => o.dialog.opened, 5000)
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => box.popup.opened, 5000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !box.popup.visible, 5000)
            wait(100)
            verify(o.dialog.opened, "the dialog stays open")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !o.form.open, 5000)
        }

        function test_aTapOutsideClosesAnUntouchedDialogButNotOneHoldingText_data() {
            return [
                { tag: "Add Notification", screen: ScreenId.NotificationsWidget, args: { role: "admin" },
                  form: "addForm", field: "notificationMessageField" },
                { tag: "Send Feedback", screen: ScreenId.ProfileScreen, user: "participant", form: "feedbackForm",
                  field: "feedbackField" },
                { tag: "Add New Contact", screen: ScreenId.ContactsScreen, form: "addForm", field: "phoneField" },
            ]
        }
        function test_aTapOutsideClosesAnUntouchedDialogButNotOneHoldingText(data) {
            const o = openForm(data)
            verify(!o.form.holdsInput)
            // Untouched: a tap on the scrim closes it (once the tail of a double click is over).
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(o.h, 5, 5)
            tryVerify(() => !o.form.open, 5000)
            o.form._open()
            tryVerify(() => o.dialog.opened, 5000)
            const field = findChild(o.dialog, data.field)
            field.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_X)
            tryVerify(() => o.form.holdsInput, 2000)
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(o.h, 5, 5)
            wait(300)
            verify(o.dialog.opened, "a tap outside keeps a dialog holding text open")
            compare(field.text, "x")
            // Escape and Cancel still close it.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !o.form.open, 5000)
        }
    }
}
