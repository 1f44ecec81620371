import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The guide, the contacts tab, the tourism tab and the destination page as they are drawn. The
// rules behind them are tested in C++ (tests/guide); these check what the views make of them.
Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "GuideScreens"
        when: windowShown

        Component {
            id: harness
            Harness {}
        }

        function init() { UiTest.reset() }

        function open(screen) {
            const h = createTemporaryObject(harness, root, { initialScreen: screen })
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            waitForRendering(h)
            return h
        }

        function texts(item, out) {
            if (item.visible === false)
                return out
            if (item.text !== undefined && typeof item.text === "string" && item.text !== "")
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], out)
            if (item.contentItem && item.contentItem !== item)
                texts(item.contentItem, out)
            return out
        }

        // ---- the guide ----

        function closeTheLoadDialog(h) {
            tryVerify(() => h.dialogKinds().indexOf("question") >= 0, 10000)
            mouseClick(findChild(h.overlay.openDialogs[0], "rejectButton"))
            tryVerify(() => h.overlay.openDialogs.length === 0, 5000)
        }

        function test_guideWithoutItems_data() {
            return [
                { tag: "participant", role: "participant", heading: "No guide items available",
                  help: "Check back later for helpful information", fab: "emergencyFab" },
                { tag: "admin", role: "admin", heading: "No guide items yet",
                  help: "Tap the \"+\" button to add useful tips for Tunisia", fab: "addFab" },
            ]
        }
        function test_guideWithoutItems(data) {
            UiTest.loadUser(data.role)
            // No spreadsheet is configured: the load fails, the dialog tells, the empty view stays.
            const h = open(ScreenId.TunisiaGuidePage)
            const page = h.stack.currentItem
            tryVerify(() => h.dialogKinds().indexOf("question") >= 0, 10000)
            const dialog = h.overlay.openDialogs[0]
            compare(dialog.title, "Something Went Wrong")
            compare(dialog.acceptText, "Try Again")
            compare(dialog.rejectText, "Close")
            verify(!dialog.dismissable)
            mouseClick(findChild(dialog, "rejectButton"))
            tryVerify(() => h.overlay.openDialogs.length === 0, 5000)
            const shown = texts(page, [])
            verify(shown.indexOf(data.heading) >= 0, JSON.stringify(shown))
            verify(shown.indexOf(data.help) >= 0)
            verify(shown.indexOf("Refresh") >= 0)
            verify(findChild(page, data.fab).visible)
            compare(findChild(page, "addButton").visible, data.role === "admin")
        }

        function test_emergencyQuickAccessWithoutNumbers() {
            const h = open(ScreenId.TunisiaGuidePage)
            const page = h.stack.currentItem
            closeTheLoadDialog(h)
            mouseClick(findChild(page, "emergencyFab"))
            tryVerify(() => h.overlay.transientMessage.visible, 5000)
            verify(texts(h.overlay.transientMessage, []).indexOf("No emergency numbers found in the guide.") >= 0)
            compare(h.dialogKinds().indexOf("emergencyNumbers"), -1)
        }

        function test_addDialogOffersTheTenCategories() {
            UiTest.loadUser("admin")
            const h = open(ScreenId.TunisiaGuidePage)
            const page = h.stack.currentItem
            closeTheLoadDialog(h)
            mouseClick(findChild(page, "addFab"))
            const dialog = findChild(page, "addGuideItemDialog")
            tryVerify(() => dialog.opened, 5000)
            compare(dialog.form.categories.length, 10)
            compare(dialog.form.category, "Cultural Tips")
            // "Add" with the fields empty keeps the dialog open and says why.
            mouseClick(findChild(dialog, "acceptButton"))
            tryVerify(() => h.overlay.transientMessage.visible, 5000)
            verify(texts(h.overlay.transientMessage, []).indexOf("Please fill all fields") >= 0)
            verify(dialog.opened)
            mouseClick(findChild(dialog, "rejectButton"))
            tryVerify(() => !dialog.opened, 5000)
        }

        // ---- the contacts tab ----

        function openContacts() {
            const h = createTemporaryObject(harness, root, { initialScreen: ScreenId.ContactsScreen })
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            tryVerify(() => !page.screenState.loading, 5000)
            waitForRendering(h)
            return h
        }

        function test_contactsListSearchAndDialogs() {
            const h = openContacts()
            const page = h.stack.currentItem
            const list = findChild(page, "contactList")
            compare(list.count, 22)
            page.screenState.searchText = "man"
            tryVerify(() => list.count > 0 && list.count < 22, 5000)
            page.screenState.searchText = "nobody at all"
            tryCompare(list, "count", 0)
            tryVerify(() => texts(page, []).indexOf("No contact matches your search") >= 0, 5000)
            page.screenState.searchText = ""

            mouseClick(findChild(page, "emergencyButton"))
            tryVerify(() => h.dialogKinds().indexOf("emergencyNumbers") >= 0, 5000)
            const emergency = h.overlay.openDialogs[0]
            tryVerify(() => emergency.opened, 5000)
            verify(page.screenState.emergencyDialogOpen)
            const shown = texts(emergency.contentItem, [])
            for (const n of ["197", "193", "198", "190"])
                verify(shown.indexOf(n) >= 0, n + " in " + JSON.stringify(shown))
            // A number pressed is dialled and the dialog stays; "Close" closes it.
            UiTest.clearOpenedUrls()
            mouseClick(findChild(emergency.contentItem, "emergencyNumber197"))
            tryVerify(() => UiTest.openedUrls().indexOf("tel:197") >= 0, 5000)
            verify(emergency.opened)
            mouseClick(findChild(emergency, "closeEmergencyNumbers"))
            tryVerify(() => !page.screenState.emergencyDialogOpen, 5000)

            mouseClick(findChild(page, "addContactButton"))
            const add = findChild(page, "addContactDialog")
            tryVerify(() => add.opened, 5000)
            const name = findChild(add, "nameField")
            name.text = "  Zeineb  "
            mouseClick(findChild(add, "acceptButton"))
            tryVerify(() => !add.opened, 5000)
            compare(page.screenState.contactCount, 23)
            compare(list.model.get(0).name, "Zeineb")
        }

        // ---- the tourism tab and a destination ----

        function test_chipsFilterTheRecommendedStrip() {
            const h = createTemporaryObject(harness, root, { initialScreen: ScreenId.TravelHomePage })
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            const strip = findChild(page, "recommendedStrip")
            const top = findChild(page, "topStrip")
            compare(strip.count, 4)
            compare(top.count, 4)
            page.screenState.selectedCategory = "Museums"
            compare(strip.count, 2)
            page.screenState.selectedCategory = "Night Clubs"
            compare(strip.count, 0)
            compare(top.count, 4)
            const empty = findChild(page, "recommendedEmpty")
            tryVerify(() => empty.visible, 5000)
            compare(empty.text, "No destinations in this category yet")
            page.screenState.selectedCategory = "Show All"
            findChild(page, "destinationSearch").text = "jem"
            compare(strip.count, 1)
            compare(top.count, 0)
        }

        function destination(title) {
            for (const d of page0.screenState.filteredDestinations)
                if (d.title === title)
                    return d
            return null
        }
        property Item page0: null

        function test_destinationPage_data() {
            return [
                { tag: "with a website", title: "Bardo Museum", rows: ["Website", "Get Directions"] },
                { tag: "without one", title: "Military Museum", rows: ["Get Directions"] },
            ]
        }
        function test_destinationPage(data) {
            const home = createTemporaryObject(harness, root, { initialScreen: ScreenId.TravelHomePage })
            tryVerify(() => home.stack.currentItem && !home.stack.busy, 5000)
            page0 = home.stack.currentItem
            const record = destination(data.title)
            verify(record !== null)
            Navigation.push(ScreenId.DestinationDetailPage, { destination: record })
            tryVerify(() => home.stack.depth === 2 && !home.stack.busy, 5000)
            const page = home.stack.currentItem
            const shown = texts(page, [])
            for (const heading of ["About", "Highlights", "Travel Tips", "Location", "Contact & Information"])
                verify(shown.indexOf(heading) >= 0, heading)
            compare(shown.indexOf("Website") >= 0, data.rows.indexOf("Website") >= 0)
            verify(shown.indexOf("Get Directions") >= 0)
            verify(shown.indexOf("Open in Maps") >= 0)
            // No tile server is configured: the map says so instead of drawing nothing.
            const map = findChild(page, "mapView")
            verify(map.problem.indexOf("tileServerUrl") >= 0, map.problem)
            mouseClick(findChild(page, "backButton"))
            tryVerify(() => home.stack.depth === 1 && !home.stack.busy, 5000)
            compare(home.stack.currentItem.screenState.selectedCategory, "Show All")
            page0 = null
        }

        Component {
            id: brokenPicture
            DestinationPicture { width: 180; height: 120; source: "qrc:/assets/missing.jpg" }
        }
        function test_aMissingPictureShowsThePlaceholder() {
            const picture = createTemporaryObject(brokenPicture, root)
            tryVerify(() => picture.broken, 5000)
        }
    }
}
