import QtQuick
import QtTest
import QtQuick.Controls.Basic
import Tarvik

// The slide control pane's history: newest first, it scrolls above the open fixed-slides drawer
// and every row that shows reopens its entry; its rows stay as they are while the search model
// changes and when an entry is added.
Item {
    id: root

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    TestCase {
        name: "History"
        when: windowShown

        function init() {
            tryVerify(() => DataFacade.banisLoaded, 10000)
            SearchState.clearHistory()
            Workspace.setWorkspaceTab(0)
            SlideControls.selectNavItem(0)
            if (!SlideControls.expanded)
                PaneActions.toggleDrawer()
            SlideContent.clearLineNo()
        }

        function cleanup() {
            const window = root.Window.window
            window.width = root.width = 1280
            window.height = root.height = 800
            SearchState.clearHistory()
        }

        // Every line of the fixture's scripture as a history entry, line 1 the oldest.
        function addEveryLine() {
            for (const ang of ["1", "2", "10"]) {
                let lines = null
                DataFacade.linesOfAng(ang, found => lines = found)
                tryVerify(() => lines !== null, 5000)
                for (const line of lines)
                    SearchState.addToHistory(line)
            }
            compare(SearchState.history.count, 10)
        }

        function openHistory(home) {
            waitForRendering(home)
            const history = findChild(home, "historyView")
            verify(history)
            tryVerify(() => history.itemAtIndex(0) !== null)
            return history
        }

        function bottomOf(item) {
            return item.mapToItem(null, 0, item.height).y
        }

        // The part of row that the list shows, in the list's coordinates: [top, bottom].
        function shownPart(history, row) {
            const top = Math.max(0, row.mapToItem(history, 0, 0).y)
            const bottom = Math.min(history.height, row.mapToItem(history, 0, row.height).y)
            return [top, bottom]
        }

        function lastShownRow(history) {
            let last = null
            for (let index = 0; index < history.count; ++index) {
                const row = history.itemAtIndex(index)
                if (row !== null && shownPart(history, row)[1] - shownPart(history, row)[0] > 1)
                    last = index
            }
            return last
        }

        function clickShownPart(history, index) {
            const row = history.itemAtIndex(index)
            const part = shownPart(history, row)
            mouseClick(history, history.width / 2, (part[0] + part[1]) / 2)
        }

        function test_history_scrolls_above_the_open_drawer_data() {
            return [{ "tag": "1280x800", "width": 1280, "height": 800 },
                    { "tag": "720x600", "width": 720, "height": 600 }]
        }

        function test_history_scrolls_above_the_open_drawer(data) {
            const window = root.Window.window
            window.width = root.width = data.width
            window.height = root.height = data.height
            addEveryLine()
            const home = createTemporaryObject(homeComponent, root)
            const history = openHistory(home)
            const drawer = findChild(home, "drawer")
            tryVerify(() => bottomOf(history) <= drawer.mapToItem(null, 0, 0).y + 0.5, 2000,
                      "the list ends above the drawer")
            verify(history.contentHeight > history.height, "ten rows need scrolling")

            const last = lastShownRow(history)
            const entry = history.itemAtIndex(last).entry
            clickShownPart(history, last)
            tryCompare(SlideContent, "lineNo", Number(entry.id), 5000, "the last row shown")

            history.positionViewAtEnd()
            waitForRendering(history)
            const oldest = history.count - 1
            verify(bottomOf(history.itemAtIndex(oldest)) <= drawer.mapToItem(null, 0, 0).y + 0.5,
                   "the oldest row scrolled into view above the drawer")
            clickShownPart(history, oldest)
            tryCompare(SlideContent, "lineNo", 1, 5000, "the oldest entry")
        }

        function test_rows_stay_while_the_search_changes() {
            addEveryLine()
            const home = createTemporaryObject(homeComponent, root)
            const history = openHistory(home)
            const newest = history.itemAtIndex(0)
            compare(newest.entry.id, "10")
            SearchState.setFieldText("ਸ")
            SearchState.searchFor("ਸ")
            SearchState.setKeyboardLang(KeyboardLanguage.English)
            SearchState.setKeyboardLang(KeyboardLanguage.Punjabi)
            verify(history.itemAtIndex(0) === newest, "the search model's changes rebuilt the rows")

            SearchState.addToHistory(SearchState.makeBaniEntry(2, "ਜਪੁਜੀ ਸਾਹਿਬ", "japji"))
            tryVerify(() => history.itemAtIndex(1) === newest, 2000, "an entry added on top")
            compare(history.itemAtIndex(0).entry.id, "b-2")
            SearchState.setFieldText("")
            SearchState.searchFor("")
        }
    }
}
