import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The login screen against a real user directory on 127.0.0.1.
Item {
    id: root
    width: 420
    height: 860

TestCase {
    id: test
    name: "Login"
    when: windowShown

    readonly property string users: "id,username,password,role,name,lastname,Country,Branch,sex\r\n"
        + "1,amira,secret,participant,Amira,Ben Salah,Tunisia,IT,F\r\n"

    Component {
        id: harness
        Harness { initialScreen: ScreenId.LoginScreen }
    }

    function init() {
        UiTest.reset()
        // The home's schedule has no spreadsheet here: an empty programme in the cache keeps its
        // load error dialog away.
        UiTest.setPreference("cached_events", "[]")
        UiTest.startDirectory(users)
    }

    function find(h, name) { return findChild(h.stack.currentItem, name) }

    function show(h) {
        tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
        waitForRendering(h)
    }

    function typeInto(field, text) {
        mouseClick(field)
        for (const ch of text)
            keyClick(ch)
    }

    function test_eyeToggleKeepsTheTypedPassword() {
        const h = createTemporaryObject(harness, root)
        show(h)
        const password = find(h, "passwordField")
        typeInto(password, "s3cr et")
        compare(password.text, "s3cr et")
        compare(password.echoMode, TextInput.Password)
        const eye = find(h, "eyeButton")
        compare(eye.description, "Show password")
        mouseClick(eye)
        compare(password.echoMode, TextInput.Normal)
        compare(password.text, "s3cr et")
        compare(eye.description, "Hide password")
        mouseClick(eye)
        compare(password.echoMode, TextInput.Password)
        compare(password.text, "s3cr et")
    }

    function test_spinnerReplacesTheButtonWhileLoggingIn() {
        const h = createTemporaryObject(harness, root)
        show(h)
        const button = find(h, "loginButton")
        const spinner = find(h, "loginSpinner")
        verify(button.visible)
        verify(!spinner.visible)
        UiTest.holdDirectory(true)
        typeInto(find(h, "usernameField"), "amira")
        typeInto(find(h, "passwordField"), "wrong")
        mouseClick(button)
        verify(spinner.visible)
        verify(!button.visible)
        tryVerify(() => UiTest.directoryRequests() === 1, 10000)
        verify(spinner.visible, "still waiting for the directory")
        UiTest.holdDirectory(false)
        tryVerify(() => button.visible, 15000)
        verify(!spinner.visible)
        compare(h.dialogKinds(), ["loginFailed"])
    }

    function test_emptyFieldsStillConsultTheDirectory() {
        const h = createTemporaryObject(harness, root)
        show(h)
        mouseClick(find(h, "loginButton"))
        tryVerify(() => h.dialogKinds().length > 0, 15000)
        compare(UiTest.directoryRequests(), 1)
        compare(h.dialogKinds(), ["loginFailed"])
        const dialog = h.overlay.openDialogs[0]
        compare(dialog.title, "Login Failed")
        compare(dialog.message, "Wrong username or password. Please try again.")
        compare(dialog.buttonText, "Try Again")
        compare(h.current(), "loginScreen")
    }

    function test_directoryUnreachableShowsOnlyOops() {
        UiTest.startDirectory(users)
        UiTest.stopDirectory()
        const h = createTemporaryObject(harness, root)
        show(h)
        mouseClick(find(h, "loginButton"))
        tryVerify(() => h.dialogKinds().length > 0, 15000)
        tryVerify(() => find(h, "loginButton").visible, 15000)
        // Nothing says the password is wrong: the directory was never read.
        compare(h.dialogKinds(), ["oops"])
        verify(h.overlay.openDialogs[0].message.startsWith("An error occurred: Failed to fetch users: "),
               h.overlay.openDialogs[0].message)
    }

    function test_rightCredentialsOpenTheHome() {
        const h = createTemporaryObject(harness, root)
        show(h)
        typeInto(find(h, "usernameField"), "  amira ")
        typeInto(find(h, "passwordField"), "secret")
        mouseClick(find(h, "loginButton"))
        tryVerify(() => h.current() === "homeScreen", 15000)
        compare(h.stack.depth, 1)
        compare(h.dialogKinds(), [])
    }

    function test_termsLinkOpensTheTermsPageAndBackReturns() {
        const h = createTemporaryObject(harness, root)
        show(h)
        mouseClick(find(h, "termsLink"))
        tryVerify(() => h.current() === "termsPage" && !h.stack.busy, 5000)
        compare(h.stack.depth, 2)
        Navigation.pop()
        tryVerify(() => h.current() === "loginScreen" && !h.stack.busy, 5000)
        compare(h.stack.depth, 1)
    }
}
}
