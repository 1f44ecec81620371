import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The screens in French and Arabic: no text of the app's own still reads in English, and in Arabic
// the layout is mirrored (back at the right, the bar's tabs from the right, a contact's avatar at
// the right and its star to the left of it). Organisers' data and names are not the app's texts.
Item {
    id: root
    width: 412
    height: 915

    Component {
        id: harness
        // As the app's window does: Arabic mirrors everything below it.
        Item {
            property alias h: inner
            anchors.fill: parent
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true
            Harness {
                id: inner
                anchors.fill: parent
            }
        }
    }

    TestCase {
        name: "Languages"
        when: windowShown

        // The catalogue's contexts of the screens walked here.
        readonly property var contexts: [
            "AddNotificationDialog", "AddNotificationForm", "CategoryChip", "ComplaintDialog", "ComplaintForm",
            "ContactDetailsPage", "ContactDetailsPageState", "ContactPhoneLine", "ContactRow", "ContactsScreen",
            "ContactsScreenState", "DestinationDetailPage", "EmergencyNumberButton", "FeedbackDialog",
            "FeedbackForm", "HomeScreenState", "InboxComplaintCard", "InboxFeedbackCard", "InboxFeedbackDialog",
            "InboxRatingCard", "InboxScreen", "InboxScreenState", "LoginScreen", "NotificationCard",
            "NotificationsWidget", "NotificationsWidgetState", "ProfileScreen", "ProfileScreenState",
            "ProfileTile", "TravelHomePage"]

        function init() {
            UiTest.reset()
            UiTest.setPreference("cached_events", "[]")
        }
        function cleanup() {
            UiTest.setLanguage("en")
        }

        function open(screen) {
            const frame = createTemporaryObject(harness, root)
            const h = frame.h
            Navigation.clearAll(screen)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            waitForRendering(h)
            return h
        }

        // Every text a sighted or a screen-reader user meets under `item`, with where it came from.
        function texts(item, found) {
            if (!item || !item.visible)
                return found
            for (const key of ["text", "title", "label", "hint", "placeholderText", "description", "tooltip"]) {
                const value = item[key]
                if (typeof value === "string" && value !== "")
                    found.push({ text: value, where: key + " of " + item })
            }
            if (item.Accessible) {
                if (item.Accessible.name)
                    found.push({ text: item.Accessible.name, where: "Accessible.name of " + item })
                if (item.Accessible.description)
                    found.push({ text: item.Accessible.description, where: "Accessible.description of " + item })
            }
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], found)
            // A page's own items (a ListView's delegates, a Flickable's content) are its children too.
            if (item.contentItem && item.contentItem !== item && item.contentItem.parent === item)
                texts(item.contentItem, found)
            return found
        }

        function englishIn(item) {
            const english = new Set(UiTest.translatedSources(contexts))
            verify(english.size > 100, "the catalogue's English texts were read")
            return texts(item, []).filter(t => english.has(t.text)).map(t => t.text + " (" + t.where + ")")
        }

        function test_noEnglishLeft_data() {
            const screens = [
                { name: "login", screen: ScreenId.LoginScreen, role: "" },
                { name: "map", screen: ScreenId.TravelHomePage, role: "participant" },
                { name: "contacts", screen: ScreenId.ContactsScreen, role: "participant" },
                { name: "settings", screen: ScreenId.ProfileScreen, role: "participant" },
                { name: "inbox", screen: ScreenId.InboxScreen, role: "admin" },
                { name: "notifications", screen: ScreenId.NotificationsWidget, role: "admin" },
            ]
            const rows = []
            for (const language of ["fr", "ar"])
                for (const s of screens)
                    rows.push({ tag: s.name + " in " + language, language: language, screen: s.screen, role: s.role })
            return rows
        }
        function test_noEnglishLeft(data) {
            if (data.role !== "")
                UiTest.loadUser(data.role)
            UiTest.setLanguage(data.language)
            const h = open(data.screen)
            wait(300)
            compare(englishIn(h.stack.currentItem), [])
        }

        // The walk reaches what the screens show: in English it meets their own texts, a list's rows too.
        function test_theWalkMeetsTheEnglishTexts() {
            UiTest.loadUser("participant")
            const h = open(ScreenId.ContactsScreen)
            let found = []
            tryVerify(() => (found = englishIn(h.stack.currentItem).map(t => t.split(" (")[0])).includes("Add to favorites"), 5000)
            for (const text of ["Contacts page", "Search contacts...", "Emergency Numbers", "Add contact"])
                verify(found.includes(text), text + " in " + JSON.stringify(found))
        }

        function test_aLanguageChangeRetranslatesAnOpenScreen() {
            UiTest.loadUser("admin")
            const h = open(ScreenId.HomeScreen)
            const bar = findChild(h.stack.currentItem, "bottomBar")
            compare(bar.itemAt(0).text, "Home")
            UiTest.setLanguage("fr")
            tryCompare(bar.itemAt(0), "text", "Accueil")
            compare(bar.itemAt(4).text, "Messagerie")
            UiTest.setLanguage("ar")
            tryCompare(bar.itemAt(0), "text", "الرئيسية")
            compare(englishIn(bar), [])
            UiTest.setLanguage("en")
            tryCompare(bar.itemAt(0), "text", "Home")
        }

        function centreX(item) {
            return item.mapToItem(root, item.width / 2, 0).x
        }

        function test_arabicIsMirrored_data() {
            return [{ tag: "en", language: "en", rtl: false }, { tag: "ar", language: "ar", rtl: true }]
        }
        function test_arabicIsMirrored(data) {
            UiTest.loadUser("admin")
            UiTest.setLanguage(data.language)
            const h = open(ScreenId.HomeScreen)
            // The bar's tabs: Home first at the start, the Inbox last at the end.
            const bar = findChild(h.stack.currentItem, "bottomBar")
            tryVerify(() => bar.count === 5)
            const first = centreX(bar.itemAt(0))
            const last = centreX(bar.itemAt(4))
            verify(data.rtl ? first > last : first < last, "tab order from the " + (data.rtl ? "right" : "left"))

            // A contact's row: the avatar at the start, its star towards the end.
            Navigation.push(ScreenId.ContactsScreen)
            tryVerify(() => h.stack.currentItem.objectName === "contactsScreen" && !h.stack.busy, 5000)
            let avatar = null
            tryVerify(() => (avatar = findChild(h.stack.currentItem, "avatar")) !== null, 5000)
            const star = findChild(h.stack.currentItem, "starButton")
            verify(star !== null)
            waitForRendering(h.stack.currentItem)
            verify(data.rtl ? centreX(avatar) > centreX(star) : centreX(avatar) < centreX(star),
                   "avatar " + centreX(avatar) + ", star " + centreX(star))
            verify(data.rtl ? centreX(avatar) > root.width / 2 : centreX(avatar) < root.width / 2)

            // A page with a way back: the arrow at the start, pointing the way the layout reads.
            Navigation.push(ScreenId.ContactDetailsPage, { contact: { name: "Amira Ben Salah", role: "Chair", phone: "20000001" } })
            tryVerify(() => h.stack.currentItem.objectName !== "contactsScreen" && !h.stack.busy, 5000)
            const back = findChild(h.stack.currentItem, "backButton")
            verify(back !== null && back.visible)
            waitForRendering(h.stack.currentItem)
            verify(data.rtl ? centreX(back) > root.width / 2 : centreX(back) < root.width / 2, "back at " + centreX(back))
            compare(back.iconName, data.rtl ? "arrow_forward" : "arrow_back")
        }
    }
}
