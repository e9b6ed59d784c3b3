import QtQuick
import QtTest
import Tarvik

// The shabad of the selected line in the shabad pane, and PageUp / PageDown from shabad to
// shabad, on a scripture and a composition that the test writes: shabad B runs from ang 1 onto
// ang 2.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: shabadPaneComponent

        Item {
            property alias shabad: shabadPane

            width: root.width
            height: root.height

            LineKeys {
                onStepRequested: down => ReadingActions.step(down)
                onShabadStepRequested: next => ReadingActions.stepShabad(next)
            }

            ShabadPane {
                id: shabadPane
            }
        }
    }

    TestCase {
        name: "ShabadFlow"
        when: windowShown

        property var pane: null

        // Ang 1: A A B B; ang 2: B B C C; ang 3: D D. The composition: X X Y Y Z.
        function fixture() {
            const angs = [["1", "A"], ["1", "A"], ["1", "B"], ["1", "B"], ["2", "B"], ["2", "B"],
                          ["2", "C"], ["2", "C"], ["3", "D"], ["3", "D"]]
            const words = ["ਸਤਿ", "ਨਾਮੁ", "ਕਰਤਾ", "ਪੁਰਖੁ", "ਨਿਰਭਉ", "ਨਿਰਵੈਰੁ", "ਅਕਾਲ", "ਮੂਰਤਿ", "ਅਜੂਨੀ", "ਸੈਭੰ"]
            const scripture = angs.map(([ang, shabad], i) => ({ "id": String(i + 1), "ang": ang,
                                                                 "name": words[i] + " ॥",
                                                                 "shabadId": shabad }))
            const bani = ["X", "X", "Y", "Y", "Z"].map((shabad, i) => ({ "id": String(i + 1),
                                                                       "name": words[i] + " ॥",
                                                                       "shabadId": shabad }))
            TestHelper.writeText("shabads/varsel.json", JSON.stringify({ "data": scripture }))
            const file = TestHelper.writeText("shabads/banis/japji.json", JSON.stringify({ "data": bani }))
            return file.slice(0, file.lastIndexOf("/banis/"))
        }

        function initTestCase() {
            tryVerify(() => DataFacade.banisLoaded, 5000)
            TestHelper.useJsonsDir(fixture())
            tryVerify(() => DataFacade.banisLoaded, 5000)
        }

        function init() {
            ReadingPosition.shabadLines = null
            ReadingPosition.selectedIndex = null
            ReadingPosition.setAng(0, 0)
            ReadingPosition.setBanisName("")
            SlideContent.setLineNo(0)
            pane = createTemporaryObject(shabadPaneComponent, root)
            verify(pane)
            waitForRendering(pane)
        }

        function rows() {
            const list = findChild(pane.shabad, "shabadLines")
            const found = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const child = list.contentItem.children[i]
                if (child.hasOwnProperty("lineText"))
                    found[child.index] = child
            }
            return found
        }

        function marks() {
            return rows().map(row => row.inShabad && findChild(row, "shabadBar").visible
                                     && findChild(row, "shabadTint").visible)
        }

        // Opens scripture line id of ang as a hit of the results list would.
        function openLine(ang, id) {
            let lines = null
            DataFacade.linesOfAng(ang, list => lines = list)
            tryVerify(() => lines !== null, 5000)
            ReadingActions.openHit(lines.find(line => line.id === id))
            tryCompare(ReadingPosition, "selectedId", Number(id), 5000)
            tryVerify(() => !ReadingPosition.isScrollable, 5000)
            tryVerify(() => findChild(pane.shabad, "shabadKeys").activeFocus, 5000)
            waitForRendering(pane)
        }

        function test_marks_show_the_selected_lines_shabad_on_the_shown_ang() {
            openLine("1", "3")
            compare(marks(), [false, false, true, true], "B's part on ang 1")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedId", 5, 5000)
            tryCompare(ReadingPosition, "selectedAng", 2)
            waitForRendering(pane)
            tryCompare(rows()[0], "inShabad", true)
            compare(marks(), [true, true, false, false], "B's part on ang 2")
            mouseClick(rows()[3])
            tryCompare(ReadingPosition, "selectedId", 8, 5000)
            compare(marks(), [false, false, true, true], "C")
            compare(rows()[2].Accessible.description, "In the selected line's shabad")
        }

        function test_page_keys_go_from_shabad_to_shabad_across_angs() {
            openLine("1", "1")
            // [key, line then selected, its ang, what]
            const steps = [[Qt.Key_PageUp, 1, 1, "the scripture's first shabad: nothing moves"],
                           [Qt.Key_PageDown, 3, 1, "B on the same ang"],
                           [Qt.Key_PageDown, 7, 2, "C, where B ends on the next ang"],
                           [Qt.Key_PageUp, 3, 1, "back to B's first line on the previous ang"],
                           [Qt.Key_Down, 4, 1, "Down"],
                           [Qt.Key_Down, 5, 2, "Down onto ang 2, still B"],
                           [Qt.Key_PageUp, 1, 1, "from B's middle: A"],
                           [Qt.Key_PageDown, 3, 1, "B"],
                           [Qt.Key_PageDown, 7, 2, "C"],
                           [Qt.Key_PageDown, 9, 3, "D on the next ang"],
                           [Qt.Key_PageDown, 9, 3, "the scripture's last shabad: nothing moves"]]
            for (const [key, id, ang, what] of steps) {
                keyClick(key)
                wait(100)
                tryCompare(ReadingPosition, "selectedId", id, 5000, what)
                tryCompare(SlideContent, "lineNo", id, 5000, what)
                compare(ReadingPosition.selectedAng, ang, what)
                compare(ReadingPosition.shabadLines[ReadingPosition.selectedIndex].id, String(id), what)
            }
            waitForRendering(pane)
            compare(marks(), [true, true], "D")
        }

        function test_bani_mode_pages_by_the_compositions_shabads_without_marks() {
            let lines = null
            DataFacade.linesOfBani("japji", list => lines = list)
            tryVerify(() => lines !== null, 5000)
            ReadingPosition.selectedIndex = 0
            ReadingPosition.setAng(0, 1)
            ReadingPosition.shabadLines = lines
            ReadingPosition.setBanisName("japji")
            findChild(pane.shabad, "shabadKeys").forceActiveFocus()
            waitForRendering(pane)
            tryVerify(() => rows().length === 5, 5000)
            compare(marks(), [false, false, false, false, false])
            const steps = [[Qt.Key_PageDown, 2], [Qt.Key_PageDown, 4], [Qt.Key_PageDown, 4],
                           [Qt.Key_PageUp, 2], [Qt.Key_PageUp, 0], [Qt.Key_PageUp, 0]]
            for (const [key, index] of steps) {
                keyClick(key)
                wait(100)
                tryCompare(ReadingPosition, "selectedIndex", index, 5000)
                compare(SlideContent.lineNo, index + 1)
            }
            compare(ReadingPosition.selectedAng, 0)
            compare(marks(), [false, false, false, false, false])
        }
    }
}
