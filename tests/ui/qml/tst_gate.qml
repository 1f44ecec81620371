import QtQuick
import QtTest
import Talvor

// The session gate with its real waits: 3 s minimum on the splash, 4 s splash fallback.
TestCase {
    id: test
    name: "Gate"
    when: windowShown
    width: 420
    height: 860

    Component {
        id: harness
        Harness { initialPage: "qrc:/Talvor/services/AuthWrapper.qml" }
    }

    function init() { UiTest.reset() }

    function requestedNames(h) { return h.requested.map(u => u.split("/").pop()) }

    function test_storedSessionOpensHomeAtThreeSecondsNeverSooner() {
        UiTest.storeSession("participant")
        UiTest.startStopwatch()
        const h = createTemporaryObject(harness, test)
        compare(h.current(), "authWrapper")
        tryVerify(() => h.current() === "homeScreen", 10000)
        verify(UiTest.elapsedMs() >= 3000, "home after " + UiTest.elapsedMs() + " ms")
        // The splash's fallback must not open the login screen afterwards.
        wait(1500)
        compare(h.current(), "homeScreen")
        compare(requestedNames(h), ["HomeScreen.qml"])
    }

    function test_noSessionOpensLogin() {
        UiTest.startStopwatch()
        const h = createTemporaryObject(harness, test)
        tryVerify(() => h.current() === "loginScreen", 10000)
        verify(UiTest.elapsedMs() >= 3000, "login after " + UiTest.elapsedMs() + " ms")
        wait(1500)
        compare(requestedNames(h), ["LoginScreen.qml"])
    }

    function test_hungSessionCheckLetsTheSplashOpenLogin() {
        UiTest.storeSession("participant")
        UiTest.hangSessionCheck()
        UiTest.startStopwatch()
        const h = createTemporaryObject(harness, test)
        wait(3500)
        compare(h.current(), "authWrapper")
        tryVerify(() => h.current() === "loginScreen", 10000)
        verify(UiTest.elapsedMs() >= 4000, "login after " + UiTest.elapsedMs() + " ms")
        compare(requestedNames(h), ["LoginScreen.qml"])
    }
}
