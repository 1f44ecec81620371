import QtQuick
import QtTest
import Talvor

// The session gate: at least its minimum wait on the splash, the splash's fallback when the session
// check hangs. One case runs on the real 3 s; the others on shortened waits in the same proportion.
TestCase {
    id: test
    name: "Gate"
    when: windowShown
    width: 420
    height: 860

    Component {
        id: harness
        Harness { initialScreen: ScreenId.AuthWrapper }
    }

    function init() {
        UiTest.reset()
        // The home's schedule has no spreadsheet here: an empty programme in the cache keeps its
        // load error dialog away.
        UiTest.setPreference("cached_events", "[]")
    }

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
        UiTest.setGateTimings(300, 400)
        UiTest.startStopwatch()
        const h = createTemporaryObject(harness, test)
        tryVerify(() => h.current() === "loginScreen", 10000)
        verify(UiTest.elapsedMs() >= 300, "login after " + UiTest.elapsedMs() + " ms")
        wait(400)
        compare(requestedNames(h), ["LoginScreen.qml"])
    }

    function test_hungSessionCheckLetsTheSplashOpenLogin() {
        UiTest.setGateTimings(300, 400)
        UiTest.storeSession("participant")
        UiTest.hangSessionCheck()
        UiTest.startStopwatch()
        const h = createTemporaryObject(harness, test)
        wait(350)
        compare(h.current(), "authWrapper")
        tryVerify(() => h.current() === "loginScreen", 10000)
        verify(UiTest.elapsedMs() >= 400, "login after " + UiTest.elapsedMs() + " ms")
        compare(requestedNames(h), ["LoginScreen.qml"])
    }
}
