import QtQuick
import QtQuick.Controls
import QtTest
import Talvor
import Talvor as App

// The notifications, profile and Inbox views draw their states and forward what the user does;
// without a spreadsheet to reach they show what failed.
Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "Programme"
        when: windowShown

        Component {
            id: harness
            Harness {}
        }

        function init() { UiTest.reset() }

        function open(screen, args) {
            const h = createTemporaryObject(harness, root, { initialScreen: ScreenId.TermsAndConditionsPage })
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            Navigation.push(screen, args || {})
            tryVerify(() => h.stack.depth === 2 && !h.stack.busy, 5000)
            tryVerify(() => !h.stack.currentItem.screenState.loading, 10000)
            return h
        }
        function visibleTexts(item, out) {
            if (!item.visible)
                return out
            if (item instanceof Label)
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                visibleTexts(item.children[i], out)
            return out
        }
        function named(item, name) {
            if (item.visible && item.Accessible.name === name && item.Accessible.role !== Accessible.StaticText
                    && !(item instanceof Label))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = named(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_notificationsOrganiserControlsByLowerCasedRole_data() {
            return [
                { tag: "Admin", args: { role: "Admin" }, user: "admin", add: true },
                { tag: "participant", args: { role: "participant" }, user: "admin", add: false },
                { tag: "no role", args: {}, user: "admin", add: false },
                // The opener's word is not enough: the signed-in user is checked too.
                { tag: "a participant opened as admin", args: { role: "admin" }, user: "participant", add: false },
            ]
        }
        function test_notificationsOrganiserControlsByLowerCasedRole(data) {
            UiTest.loadUser(data.user)
            const h = open(ScreenId.NotificationsWidget, data.args)
            const page = h.stack.currentItem
            compare(page.title, "Notifications")
            compare(findChild(page, "addNotificationButton").visible, data.add)
            // Nothing to read here: the common error view with "Try Again".
            const texts = visibleTexts(page, [])
            verify(texts.indexOf("We couldn't load notifications right now.") >= 0, JSON.stringify(texts))
            verify(named(page, "Try Again") !== null)
            verify(named(page, "Refresh Notifications") !== null)
        }

        function test_profileShowsTheUserAndKeepsTheFeedbackText() {
            UiTest.loadUser("participant")
            const h = open(ScreenId.ProfileScreen)
            const page = h.stack.currentItem
            const texts = visibleTexts(page, [])
            for (const t of ["Amira Ben Salah", "Account Information", "App Information", "Tunisia", "Privacy Policy"])
                verify(texts.indexOf(t) >= 0, t + " in " + JSON.stringify(texts))
            mouseClick(named(page, "Send Feedback"))
            const form = page.screenState.feedbackForm
            tryVerify(() => form.open)
            const field = findChild(page, "feedbackField")
            tryVerify(() => field.visible)
            field.text = "Great venue"
            keyClick(Qt.Key_Escape)
            tryVerify(() => !form.open)
            mouseClick(named(page, "Send Feedback"))
            tryVerify(() => form.open)
            compare(findChild(page, "feedbackField").text, "Great venue")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !form.open)

            mouseClick(named(page, "Submit Complaint"))
            tryVerify(() => page.screenState.complaintForm.open)
            compare(findChild(page, "complaintTypeBox").displayText, "Technical Issue")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !page.screenState.complaintForm.open)

            // The settings list is taller than the window: scroll to the button, as a user does.
            const logout = findChild(page, "logoutButton")
            for (let item = logout.parent; item; item = item.parent) {
                if (item.contentItem !== undefined && item.contentY !== undefined) {
                    item.contentY = Math.max(0, logout.mapToItem(item.contentItem, 0, 0).y - 40)
                    break
                }
            }
            mouseClick(logout)
            tryVerify(() => h.dialogKinds().length === 1)
            compare(h.overlay.openDialogs[0].title, "Confirm Logout")
            h.overlay.openDialogs[0].finish(App.Overlay.Rejected)
            tryVerify(() => h.dialogKinds().length === 0)
        }

        function test_inboxSaysWhatFailedAndSwitchesLists() {
            UiTest.loadUser("admin")
            const h = open(ScreenId.InboxScreen)
            const page = h.stack.currentItem
            tryVerify(() => h.overlay.transientMessage.visible)
            verify(String(h.overlay.transientMessage.Accessible.name).startsWith("Failed to load data: "))
            verify(visibleTexts(page, []).indexOf("No feedback available") >= 0)
            mouseClick(findChild(page, "complaintsTab"))
            tryVerify(() => visibleTexts(page, []).indexOf("No complaints available") >= 0)
            compare(page.screenState.selectedList, InboxScreenState.Complaints)
        }

        // Opened by a participant (whatever opened it): the screen says whose it is, on every list.
        function test_inboxTellsAParticipantItIsTheOrganisers() {
            UiTest.loadUser("participant")
            const h = open(ScreenId.InboxScreen)
            const page = h.stack.currentItem
            verify(!page.screenState.organiser)
            compare(visibleTexts(page, []).filter(t => t === "Only organisers can open the Inbox.").length, 1)
            verify(visibleTexts(page, []).indexOf("No feedback available") < 0)
            mouseClick(findChild(page, "complaintsTab"))
            tryVerify(() => visibleTexts(page, []).indexOf("Only organisers can open the Inbox.") >= 0)
            verify(visibleTexts(page, []).indexOf("No complaints available") < 0)
        }
    }
}
