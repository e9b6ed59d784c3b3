import QtQuick
import QtTest
import Tarvik

// The desk from the keyboard alone: Tab and Shift+Tab through every control in reading order with
// the focus mark on each, Space and Enter on what they reach, the overlays keeping the walk inside
// them, and the compositions found by their names.
Item {
    id: root

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    TestCase {
        name: "Focus"
        when: windowShown

        function init() {
            Overlays.setCompositionsOpen(false)
            Overlays.setCeremoniesOpen(false)
            Workspace.setWorkspaceTab(0)
            Overlays.setSettingsOpen(false)
            SearchState.setFieldText("")
            SearchState.searchFor("")
            ReadingPosition.setBanisName("")
            ReadingPosition.setAng(0, 0)
            tryVerify(() => DataFacade.banisLoaded, 10000)
        }

        function cleanup() {
            resize(1280, 800)
        }

        function resize(width, height) {
            const window = root.Window.window
            window.width = root.width = width
            window.height = root.height = height
        }

        // The control that Tab stopped at and that holds the focus: a list, when its current row
        // has it.
        function focused() {
            for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                if (item.activeFocusOnTab)
                    return item
            }
            return root.Window.activeFocusItem
        }

        function focusedName() {
            return focused() ? focused().Accessible.name : ""
        }

        function openHome() {
            const home = createTemporaryObject(homeComponent, root)
            waitForRendering(home)
            return home
        }

        // The mark shows, over the control the keyboard reached, only while the keyboard put the
        // focus there.
        function verifyMarked(home, what) {
            const desk = findChild(home, "deskFocus")
            verify(desk.markShown, "the focus mark on " + what)
            const mark = desk.mapToItem(null, desk.markRect.x, desk.markRect.y, desk.markRect.width,
                                        desk.markRect.height)
            const item = focused().mapToItem(null, 0, 0, focused().width, focused().height)
            verify(mark.x < item.x + item.width && item.x < mark.x + mark.width
                   && mark.y < item.y + item.height && item.y < mark.y + mark.height,
                   "the focus mark over " + what)
        }

        function walk(home, modifiers, steps) {
            const names = []
            for (let i = 0; i < steps; ++i) {
                keyClick(Qt.Key_Tab, modifiers)
                waitForRendering(home)
                names.push(focusedName())
                verifyMarked(home, focusedName())
            }
            return names
        }

        function tabTo(home, name) {
            for (let i = 0; i < 80 && focusedName() !== name; ++i)
                keyClick(Qt.Key_Tab)
            compare(focusedName(), name)
        }

        function tabToItem(item) {
            for (let i = 0; i < 80 && focused() !== item; ++i)
                keyClick(Qt.Key_Tab)
            compare(focused(), item)
        }

        // Every control in reading order from the search field, which has the focus at the start,
        // round to the search field again; results shown for a query.
        function test_tab_reaches_every_control_in_order_data() {
            const sideBar = ["Compositions", "Ceremonies", "Output: no second display",
                             "Keyboard shortcuts", "Settings", "Presentation", "Single Display"]
            const header = ["Gurmukhi", "English"]
            const modeTiles = ["First Letter (Start)", "First Letter (Anywhere)", "Full Word(s)"]
            const field = ["Gurmukhi search", "Clear search", "Open Gurmukhi keyboard",
                           "Sources searched: Sri Guru Granth Sahib", "Search results",
                           "Previous ang", "Next ang"]
            const slideControls = ["History", "Insert", "Others", "Lists", "History", "Clear History",
                                   "Close fixed slides", "Own Slides", "Anand Sahib (Bhog)", "Mool Mantr",
                                   "ਵਾਹਿਗੁਰੂ", "Blank"]
            const quickTools = ["Quick tools", "Expand quick tools"]
            const panel = ["Hide panel"]
            const panelTabs = ["Search", "History", "Shabad", "Insert", "Others", "Lists"]
            const presentation = tiles => [].concat(header, tiles, field, ["Add to list", "Lines"], quickTools,
                                                    slideControls, sideBar)
            const single = tiles => [].concat(quickTools, panel, header, tiles, field, panelTabs,
                                              sideBar)
            return [
                { tag: "Presentation, 1280x800", width: 1280, height: 800, workspace: 0,
                  cycle: presentation(modeTiles) },
                { tag: "Presentation, 720x600", width: 720, height: 600, workspace: 0,
                  cycle: presentation(["Search mode"]) },
                { tag: "Single Display, 1280x800", width: 1280, height: 800, workspace: 1,
                  cycle: single(modeTiles) },
                { tag: "Single Display, 720x600", width: 720, height: 600, workspace: 1,
                  cycle: single(["Search mode"]) },
            ]
        }

        function test_tab_reaches_every_control_in_order(data) {
            resize(data.width, data.height)
            Workspace.setWorkspaceTab(data.workspace)
            const home = openHome()
            tryVerify(() => findChild(home, "searchField") && findChild(home, "searchField").activeFocus)
            TestHelper.sendText(root.Window.window, "sk")
            tryVerify(() => SearchActions.hitsListed && SearchActions.hitCount > 0, 5000)
            waitForRendering(home)
            const start = data.cycle.indexOf("Gurmukhi search")
            const fromField = data.cycle.slice(start + 1).concat(data.cycle.slice(0, start + 1))
            compare(walk(home, Qt.NoModifier, fromField.length), fromField, "Tab")
            compare(focused(), findChild(home, "searchField"), "Tab wraps round to the start")
            const backwards = fromField.slice().reverse().slice(1).concat(["Gurmukhi search"])
            compare(walk(home, Qt.ShiftModifier, backwards.length), backwards, "Shift+Tab")
        }

        // A list is one stop of Tab: the arrows move through its rows and Enter opens the
        // highlighted one.
        function test_lists_are_one_stop_with_rows_by_the_arrows_data() {
            return [
                { tag: "results", list: "searchResults",
                  prepare: () => {
                      TestHelper.sendText(root.Window.window, "sk")
                      tryVerify(() => SearchActions.hitsListed && SearchActions.hitCount > 1, 5000)
                  },
                  opened: () => String(ReadingPosition.selectedId) === String(SearchActions.hitAt(1).id) },
                { tag: "history", list: "historyView",
                  prepare: () => {
                      SearchState.clearHistory()
                      for (const name of ["japji", "sohila"]) {
                          DeskActions.chooseBani(Catalogue.findBanis(name)[0])
                          tryCompare(ReadingPosition, "banisName", name, 5000)
                      }
                  },
                  opened: () => ReadingPosition.banisName === "japji" },
            ]
        }

        function test_lists_are_one_stop_with_rows_by_the_arrows(data) {
            const home = openHome()
            tryVerify(() => findChild(home, "searchField").activeFocus)
            data.prepare()
            waitForRendering(home)
            const list = findChild(home, data.list)
            tabToItem(list)
            verifyMarked(home, data.tag)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1, "Down moves to the next row")
            compare(focused(), list, "the list keeps the focus")
            keyClick(Qt.Key_Return)
            tryVerify(data.opened, 5000, "Enter opens the highlighted row")
            keyClick(Qt.Key_Tab)
            verify(focused() !== list, "the next Tab leaves the list")
        }

        // Controls that Space shows are reached next: the quick tools' buttons, the Insert tab's
        // controls; the fixed slides, once the drawer is closed, are not.
        function test_tab_reaches_what_space_shows() {
            const home = openHome()
            tabTo(home, "Expand quick tools")
            keyClick(Qt.Key_Space)
            tryVerify(() => SlideContent.quickToolsExpanded)
            compare(walk(home, Qt.NoModifier, 11),
                    ["Decrease Gurbani size", "Increase Gurbani size", "Hide translation",
                     "Decrease translation size", "Increase translation size", "Hide Punjabi translation",
                     "Decrease Punjabi translation size", "Increase Punjabi translation size",
                     "Hide Roman translation", "Decrease Roman translation size",
                     "Increase Roman translation size"])
            tabTo(home, "Insert")
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(home, "insertView") !== null)
            compare(walk(home, Qt.NoModifier, 9),
                    ["Others", "Lists", " Add Empty Slide", " Add Waheguru Slide", "Announcement in Gurmukhi",
                     "Announcement text", "Add Announcement", "Clear History", "Close fixed slides"])
            keyClick(Qt.Key_Space)
            tryVerify(() => !SlideControls.expanded)
            compare(walk(home, Qt.NoModifier, 1), ["Compositions"])
            PaneActions.toggleDrawer()
            QuickToolActions.toggleQuickTools(QuickToolActions.Arrow, QuickToolActions.SlidePane, root.height)
            SlideControls.selectNavItem(0)
        }

        // The mark shows only where the keyboard moved the focus; after a click Tab goes on from
        // the clicked control.
        function test_mark_only_for_the_keyboard() {
            const home = openHome()
            const desk = findChild(home, "deskFocus")
            tryVerify(() => findChild(home, "searchField").activeFocus)
            verify(!desk.markShown, "no mark on the search field given the focus at the start")
            keyClick(Qt.Key_Tab)
            compare(focusedName(), "Open Gurmukhi keyboard")
            verifyMarked(home, "the keyboard icon")
            mouseClick(findChild(home, "searchField"))
            verify(!desk.markShown, "no mark once a click moved the focus")
            mouseClick(findChild(home, "gutkaButton"))
            tryVerify(() => findChild(home, "baniTile") !== null)
            mouseClick(findChild(home, "baniTile"))
            tryCompare(ReadingPosition, "banisName", "japji", 5000)
            const lines = findChild(home, "shabadLines")
            tryVerify(() => lines.itemAtIndex(1) !== null)
            mouseClick(lines.itemAtIndex(1))
            verify(!desk.markShown, "no mark after a click on a line")
            tryVerify(() => lines.activeFocus)
            wait(0)
            keyClick(Qt.Key_Tab)
            compare(focusedName(), "Quick tools", "Tab goes on from the shabad pane")
            verifyMarked(home, "the quick tools")
        }

        // Space and Enter press the control the keyboard reached, as a click does.
        function test_space_and_enter_press_the_reached_control_data() {
            return [
                { tag: "Space on a fixed slide", name: "ਵਾਹਿਗੁਰੂ", key: Qt.Key_Space,
                  done: () => SlideContent.announcementText === "ਵਾਹਿਗੁਰੂ" },
                { tag: "Enter on a fixed slide", name: "Mool Mantr", key: Qt.Key_Return,
                  done: () => SlideContent.announcementText.startsWith("ੴ") },
                { tag: "Enter on the Single Display tab", name: "Single Display", key: Qt.Key_Return,
                  done: () => Workspace.workspaceTab === 1 },
                { tag: "Space on the Insert tab", name: "Insert", key: Qt.Key_Space,
                  done: () => SlideControls.selectedNavId === 2 },
            ]
        }

        function test_space_and_enter_press_the_reached_control(data) {
            const home = openHome()
            tabTo(home, data.name)
            const reached = focused()
            keyClick(data.key)
            tryVerify(data.done, 2000, data.tag)
            wait(50)
            compare(focused(), reached, "the pressed control keeps the focus")
            verifyMarked(home, data.name)
            SlideContent.setAnnouncementText("")
            SlideControls.selectNavItem(0)
        }

        // Space (or Enter) on a side-bar button opens its overlay; Tab and Shift+Tab then go round
        // its own controls only, and Escape closes it.
        function test_overlay_keeps_the_walk_inside_data() {
            return [
                { tag: "Compositions", key: Qt.Key_Space, overlay: "compositions",
                  first: "Find a bani", isOpen: () => Overlays.compositionsOpen,
                  cycle: ["Sundar Gutka", "ਜਪੁਜੀ ਸਾਹਿਬ", "ਜਾਪੁ ਸਾਹਿਬ", "ਤ੍ਵ ਪ੍ਰਸਾਦਿ ਸਵੱਯੇ (ਸ੍ਰਾਵਗ ਸੁੱਧ)",
                          "ਬੇਨਤੀ ਚੌਪਈ ਸਾਹਿਬ", "ਅਨੰਦੁ ਸਾਹਿਬ", "ਰਹਰਾਸਿ ਸਾਹਿਬ", "ਸੋਹਿਲਾ ਸਾਹਿਬ", "ਆਰਤੀ",
                          "ਸਲੋਕ ਮਹਲਾ ੯", "ਸੁਖਮਨੀ ਸਾਹਿਬ", "ਆਸਾ ਦੀ ਵਾਰ", "Close compositions",
                          "Find a bani"] },
                { tag: "Ceremonies", key: Qt.Key_Return, overlay: "ceremonies",
                  isOpen: () => Overlays.ceremoniesOpen,
                  // The data holds no English explanations: their switch is disabled, no stop.
                  cycle: ["Close ceremonies", "Light theme for ਆਨੰਦ ਕਾਰਜ",
                          "Picture theme for ਆਨੰਦ ਕਾਰਜ", "Current Theme",
                          "Light theme for ਅਨੰਦ ਸਾਹਿਬ ਅਤੇ ਸਲੋਕ", "Picture theme for ਅਨੰਦ ਸਾਹਿਬ ਅਤੇ ਸਲੋਕ",
                          "Current Theme",
                          "Raagmala", "Light theme for ਅਖੰਡ ਪਾਠ ਸਾਹਿਬ ਛੇੜਾ",
                          "Picture theme for ਅਖੰਡ ਪਾਠ ਸਾਹਿਬ ਛੇੜਾ", "Current Theme", "Close ceremonies"] },
                { tag: "Keyboard shortcuts", key: Qt.Key_Space, overlay: "keyboardHelp",
                  isOpen: () => findChild(root, "lineKeys").helpOpen,
                  cycle: ["Close keyboard shortcuts", "Shortcuts", "Close keyboard shortcuts"] },
            ]
        }

        function test_overlay_keeps_the_walk_inside(data) {
            const home = openHome()
            tabTo(home, data.tag)
            keyClick(data.key)
            tryVerify(data.isOpen, 2000, data.tag + " opened")
            const overlay = findChild(home, data.overlay)
            tryVerify(() => overlay.visible)
            if (data.first)
                tryCompare(root.Window, "activeFocusItem", findChild(overlay, "baniSearch"), 2000,
                           "the search box has the focus")
            const forwards = walk(home, Qt.NoModifier, data.cycle.length)
            compare(forwards, data.cycle, "Tab")
            const backwards = walk(home, Qt.ShiftModifier, data.cycle.length - 1)
            compare(backwards, data.cycle.slice(0, -1).reverse(), "Shift+Tab")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !data.isOpen(), 2000, data.tag + " closed by Escape")
        }

        // The settings overlay is long: Tab goes through its sections, each control brought into
        // view, and stays inside it.
        function test_settings_keep_the_walk_inside() {
            const home = openHome()
            tabTo(home, "Settings")
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(home, "sectionList") !== null)
            const overlay = findChild(home, "settingsOverlay").item
            const seen = []
            for (let i = 0; i < 120; ++i) {
                keyClick(Qt.Key_Tab)
                waitForRendering(home)
                verifyMarked(home, focusedName())
                let inside = false
                for (let item = focused(); item; item = item.parent)
                    inside = inside || item === overlay
                verify(inside, focusedName() + " inside the settings")
                if (seen.indexOf(focusedName()) >= 0 && focusedName() === seen[0])
                    break
                seen.push(focusedName())
            }
            for (const name of ["Slide Layout", "Bani & Languages", "App Settings", "Bani font size",
                                "Announcements font size", "Show Vishraams", "Reset to defaults",
                                "Close settings"])
                verify(seen.indexOf(name) >= 0, name + " reached; reached: " + seen.join(", "))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !Overlays.settingsOpen)
        }

        // The compositions overlay's search box finds a bani by Latin or Gurmukhi letters of its
        // name; the arrows move through the list and Enter or Space opens the highlighted one.
        function test_compositions_found_by_name_data() {
            return [
                { tag: "jap, Enter", typed: "jap", keys: [Qt.Key_Return], bani: "japji" },
                { tag: "sohila, Down, Enter", typed: "sohila", keys: [Qt.Key_Down, Qt.Key_Return],
                  bani: "sohila" },
                { tag: "ਜਪੁ, Down, Space", typed: "ਜਪੁ", keys: [Qt.Key_Down, Qt.Key_Space],
                  bani: "japji" },
                { tag: "anand sahib, Down twice, Up, Enter", typed: "anand sahib",
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up, Qt.Key_Return], bani: "anand" },
                { tag: "the whole list, Down ten times, Enter", typed: "",
                  keys: Array(10).fill(Qt.Key_Down).concat([Qt.Key_Return]), bani: "anand" },
            ]
        }

        function test_compositions_found_by_name(data) {
            const home = openHome()
            mouseClick(findChild(home, "gutkaButton"))
            tryVerify(() => findChild(home, "baniSearch") && findChild(home, "baniSearch").activeFocus,
                      2000, "the search box has the focus when the overlay opens")
            TestHelper.sendText(root.Window.window, data.typed)
            const list = findChild(home, "gutkaList")
            verify(list.count > 0, "something found for " + data.typed)
            for (const key of data.keys)
                keyClick(key)
            tryCompare(ReadingPosition, "banisName", data.bani, 5000, data.tag)
            tryVerify(() => !Overlays.compositionsOpen)
        }

        function test_compositions_list_narrows_as_typed() {
            const home = openHome()
            mouseClick(findChild(home, "gutkaButton"))
            tryVerify(() => findChild(home, "gutkaList") !== null)
            const list = findChild(home, "gutkaList")
            compare(list.count, 104)
            TestHelper.sendText(root.Window.window, "sukhmani")
            compare(list.itemAtIndex(0).modelData.token, "sukhmani")
            verify(!findChild(list.itemAtIndex(0), "squareMark").visible,
                   "the square mark stays with the catalogue's first entry")
            verify(list.count < 5)
            TestHelper.sendText(root.Window.window, "xq")
            compare(list.count, 0)
            verify(findChild(home, "noBaniFound").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !Overlays.compositionsOpen)
        }
    }
}
