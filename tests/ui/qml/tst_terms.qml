import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "Terms"
        when: windowShown

        Component {
            id: page
            TermsAndConditionsPage { anchors.fill: parent }
        }

        function init() { UiTest.reset() }

        function texts(item, out) {
            if (item.text !== undefined && typeof item.text === "string")
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], out)
            return out
        }

        function test_dateOfTheDayWithoutLeadingZeros_data() {
            return [
                { tag: "1 January 2026", y: 2026, m: 1, d: 1, text: "Last Updated: 1/1/2026", year: "2026" },
                { tag: "5 September 2025", y: 2025, m: 9, d: 5, text: "Last Updated: 5/9/2025", year: "2025" },
                { tag: "31 December 2025", y: 2025, m: 12, d: 31, text: "Last Updated: 31/12/2025", year: "2025" },
            ]
        }
        function test_dateOfTheDayWithoutLeadingZeros(data) {
            UiTest.setToday(data.y, data.m, data.d)
            const p = createTemporaryObject(page, root)
            const all = texts(p, [])
            verify(all.indexOf(data.text) >= 0, JSON.stringify(all))
            verify(all.indexOf("\u00A9 " + data.year + " Talvor") >= 0)
        }

        function test_sevenNumberedTerms() {
            const p = createTemporaryObject(page, root)
            const all = texts(p, [])
            for (const n of ["1", "2", "3", "4", "5", "6", "7"])
                verify(all.indexOf(n) >= 0, "term " + n)
            verify(all.indexOf("Acceptance of Terms") >= 0)
            verify(all.indexOf("Termination") >= 0)
            verify(all.indexOf("Talvor Terms of Service") >= 0)
            compare(p.title, "Terms & Conditions")
        }
    }
}
