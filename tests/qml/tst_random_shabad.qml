import QtQuick
import QtTest
import QtQuick.Controls.Basic
import Tarvik

// Others → "Show Random Shabad" on a scripture that the test writes: each press selects the first
// line of another shabad in the shabad pane, by mouse, Space or Enter, while the slide (its line
// and what CurrentSlide shows) stays until the operator steps; on the single display the Shabad
// tab shows it.
Item {
    id: root

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    SignalSpy {
        id: slideSpy

        target: CurrentSlide
        signalName: "snapshotChanged"
    }

    TestCase {
        name: "RandomShabad"
        when: windowShown

        // The first line of each shabad: A 1-2 (ang 1), B 3-6 (ang 1 onto ang 2), C 7-8 and
        // D 9-10 (ang 3).
        readonly property var firstLines: [1, 3, 7, 9]

        function fixture() {
            const angs = [["1", "A"], ["1", "A"], ["1", "B"], ["1", "B"], ["2", "B"], ["2", "B"],
                          ["3", "C"], ["3", "C"], ["3", "D"], ["3", "D"]]
            const words = ["ਸਤਿ", "ਨਾਮੁ", "ਕਰਤਾ", "ਪੁਰਖੁ", "ਨਿਰਭਉ", "ਨਿਰਵੈਰੁ", "ਅਕਾਲ", "ਮੂਰਤਿ", "ਅਜੂਨੀ", "ਸੈਭੰ"]
            const scripture = angs.map(([ang, shabad], i) => ({ "id": String(i + 1), "ang": ang,
                                                                 "name": words[i] + " ॥",
                                                                 "english": "line " + (i + 1),
                                                                 "shabadId": shabad }))
            const bani = [{ "id": "1", "name": words[0] + " ॥" }]
            TestHelper.writeText("random/varsel.json", JSON.stringify({ "data": scripture }))
            const file = TestHelper.writeText("random/banis/japji.json", JSON.stringify({ "data": bani }))
            return file.slice(0, file.lastIndexOf("/banis/"))
        }

        function initTestCase() {
            tryVerify(() => DataFacade.banisLoaded, 10000)
            TestHelper.useJsonsDir(fixture())
            tryVerify(() => DataFacade.banisLoaded, 10000)
        }

        function init() {
            Overlays.setCompositionsOpen(false)
            Overlays.setCeremoniesOpen(false)
            Overlays.setSettingsOpen(false)
            Workspace.setWorkspaceTab(0)
            SlideControls.selectNavItem(2)
            SearchState.clearHistory()
            SlideContent.setAnnouncementText("")
        }

        // Puts scripture line id of ang on the slide as a hit of the results list does.
        function putOnSlide(ang, id) {
            let lines = null
            DataFacade.linesOfAng(ang, list => lines = list)
            tryVerify(() => lines !== null, 5000)
            ReadingActions.openHit(lines.find(line => line.id === String(id)))
            const name = lines.find(line => line.id === String(id)).name
            tryCompare(SlideContent, "lineNo", id, 5000)
            tryVerify(() => CurrentSlide.snapshot.gurbani === name, 5000, "line " + id + " on the slide")
        }

        // Presses the row as asked and waits for another shabad than the one selected before.
        function press(home, how) {
            const before = ReadingPosition.selectedId
            const row = findChild(home, "showRandomShabad")
            verify(row, "the row is shown")
            if (how === "click") {
                mouseClick(row)
            } else {
                row.forceActiveFocus(Qt.TabFocusReason)
                verify(row.activeFocus, "Tab reaches the row")
                keyClick(how === "space" ? Qt.Key_Space : Qt.Key_Return)
            }
            tryVerify(() => ReadingPosition.selectedId !== before, 5000, how + ": another shabad")
            return ReadingPosition.selectedId
        }

        // The id of the row the shabad pane shows selected, once it is laid out.
        function selectedRowId(home) {
            const list = findChild(home, "shabadLines")
            verify(list, "the shabad pane is shown")
            let id = ""
            tryVerify(() => {
                id = ""
                for (let i = 0; i < list.contentItem.children.length; ++i) {
                    const child = list.contentItem.children[i]
                    if (child.hasOwnProperty("lineText") && child.selected)
                        id = String(child.line.id)
                }
                return id === String(ReadingPosition.selectedId)
            }, 5000, "the selected row")
            return id
        }

        function test_row_is_a_button_with_its_name() {
            const home = createTemporaryObject(homeComponent, root)
            const row = findChild(home, "showRandomShabad")
            verify(row)
            compare(row.Accessible.name, "Show Random Shabad")
            compare(row.Accessible.role, Accessible.Button)
            compare(row.focusPolicy, Qt.TabFocus)
        }

        function test_presses_select_a_shabad_and_the_slide_stays() {
            const home = createTemporaryObject(homeComponent, root)
            waitForRendering(home)
            putOnSlide("1", 2)
            const gurbani = CurrentSlide.snapshot.gurbani
            slideSpy.clear()
            const seen = new Set()
            let previous = ReadingPosition.selectedId
            for (const how of ["click", "space", "enter", "click", "click", "space", "click",
                               "enter", "click", "click", "click", "click"]) {
                const first = press(home, how)
                verify(firstLines.includes(first), how + ": line " + first + " begins a shabad")
                verify(first !== previous, how + ": not the same shabad twice in a row")
                previous = first
                seen.add(first)
                compare(selectedRowId(home), String(first), how + ": the pane selects it")
                compare(ReadingPosition.shabadLines[ReadingPosition.selectedIndex].id, String(first),
                        how + ": the steps go on from it")
                compare(ReadingPosition.homeId, String(first), how)
                compare(SlideContent.lineNo, 2, how + ": the slide keeps its line")
                compare(CurrentSlide.snapshot.gurbani, gurbani, how)
            }
            compare(slideSpy.count, 0, "the slide never changed")
            verify(seen.size >= 3, "shabads come up in turn: " + [...seen])

            // Stepping takes up the selected shabad: Down shows the line after its first.
            const first = ReadingPosition.selectedId
            findChild(home, "shabadKeys").forceActiveFocus()
            keyClick(Qt.Key_Down)
            tryCompare(SlideContent, "lineNo", first + 1, 5000)
            tryCompare(ReadingPosition, "selectedId", first + 1, 5000)
        }

        function test_single_display_shows_the_shabad_tab() {
            Workspace.setWorkspaceTab(1)
            SingleDisplayTabs.selectTab(4)
            const home = createTemporaryObject(homeComponent, root)
            waitForRendering(home)
            putOnSlide("3", 8)
            slideSpy.clear()
            const first = press(home, "click")
            verify(firstLines.includes(first))
            tryCompare(SingleDisplayTabs, "selectedTabId", 3)
            tryVerify(() => findChild(home, "shabadKeys") !== null, 5000)
            compare(selectedRowId(home), String(first))
            compare(SlideContent.lineNo, 8)
            compare(slideSpy.count, 0, "the slide never changed")
        }
    }
}
