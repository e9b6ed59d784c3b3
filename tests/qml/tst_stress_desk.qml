import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Tarvik

// The desk hammered as a tired operator or a stuck key would: thousands of keystrokes, arrows held
// at both ends of a shabad and of a bani, rapid clicks on every quick tool, a slider dragged end to
// end, a long history. Nothing may crash or hang, and the models end in the state their rules give.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: deskPanes

        Row {
            property alias search: searchPane
            property alias slide: slidePane
            property alias shabad: shabadPane

            width: root.width
            height: root.height

            LineKeys { onStepRequested: down => ReadingActions.step(down) }

            Column {
                Item { width: root.width / 2; height: root.height / 2; SearchPane { id: searchPane; anchors.fill: parent } }
                Item { width: root.width / 2; height: root.height / 2; ShabadPane { id: shabadPane } }
            }

            // A tall slide: the quick tools panel fits in it whole.
            Column {
                Item { width: root.width / 2; height: root.height * 0.75; SlidePane { id: slidePane } }
                Item { width: root.width / 2; height: root.height * 0.25; SlideControlPane {} }
            }
        }
    }

    Component {
        id: settingsComponent

        SettingLayout {}
    }

    TestCase {
        name: "StressDesk"
        when: windowShown

        property var panes: null

        function init() {
            tryVerify(() => DataFacade.banisLoaded, 5000)
            SearchState.setKeyboardLang(KeyboardLanguage.Punjabi)
            SearchState.setFieldText("")
            SearchState.searchFor("")
            SearchState.clearHistory()
            ReadingPosition.shabadLines = null
            ReadingPosition.selectedIndex = null
            ReadingPosition.setAng(0, 0)
            ReadingPosition.setBanisName("")
            SlideContent.setLineNo(0)
            panes = createTemporaryObject(deskPanes, root)
            verify(panes)
            waitForRendering(panes)
        }

        function findAll(item, predicate, found) {
            if (predicate(item))
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found)
            return found
        }

        function hitRows() {
            const found = []
            findAll(panes.search, item => item.hasOwnProperty("angText"), [])
                .forEach(row => found[row.index] = row)
            return found
        }

        function search(latinKeys) {
            mouseClick(findChild(panes.search, "searchField"))
            TestHelper.sendText(root.Window.window, latinKeys)
            tryVerify(() => SearchActions.hitsQuery === SearchState.searchText && hitRows().length > 0,
                      10000)
        }

        // The selected line as the three models see it: the shabad pane's index and id, the slide.
        function selection() {
            const lines = ReadingPosition.shabadLines
            const index = ReadingPosition.selectedIndex
            return { index: index, indexId: lines[index].id, selectedId: String(ReadingPosition.selectedId),
                     slideId: String(SlideContent.lineNo) }
        }

        // Holds an arrow key for presses presses, then waits until the models settle on a line.
        function hold(key, presses, lineId, index) {
            for (let i = 0; i < presses; ++i)
                keyClick(key)
            tryVerify(() => String(SlideContent.lineNo) === lineId
                      && ReadingPosition.selectedIndex === index, 20000)
            wait(100)
            compare(selection(), { index: index, indexId: lineId, selectedId: lineId, slideId: lineId })
        }

        function test_keystrokes_as_fast_as_events_go() {
            const field = findChild(panes.search, "searchField")
            mouseClick(field)
            // Two letters and a Backspace, again and again: every third key takes one back.
            for (let i = 0; i < 2000; ++i) {
                if (i % 3 === 2)
                    keyClick(Qt.Key_Backspace)
                else
                    TestHelper.sendText(root.Window.window, i % 3 === 0 ? "s" : "k")
            }
            const typed = "ਸ".repeat(666) + "ਸਕ"
            compare(field.text, typed)
            compare(SearchState.fieldText, typed)
            tryVerify(() => SearchActions.hitsQuery === SearchState.searchText, 20000)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            TestHelper.sendText(root.Window.window, "sk")
            tryVerify(() => SearchActions.hitsQuery === "ਸਕ" && hitRows().length > 0, 10000)
        }

        function test_arrows_held_at_the_ends_of_a_shabad() {
            search("sk")
            mouseClick(hitRows()[1])
            tryVerify(() => !ReadingPosition.isScrollable && SlideContent.lineNo === 8, 5000)
            hold(Qt.Key_Down, 500, "10", 2)
            hold(Qt.Key_Up, 500, "8", 0)
        }

        function test_arrows_held_at_the_ends_of_a_bani() {
            let lines = null
            DataFacade.linesOfBani("anand", list => lines = list)
            tryVerify(() => lines !== null, 5000)
            SearchState.addToHistory(SearchState.makeBaniEntry(10, "anand", "anand"))
            ReadingPosition.selectedIndex = 0
            ReadingPosition.setAng(0, 1)
            ReadingPosition.shabadLines = lines
            ReadingPosition.setBanisName("anand")
            findChild(panes.shabad, "shabadKeys").forceActiveFocus()
            hold(Qt.Key_Down, 500, "3002", 2)
            hold(Qt.Key_Up, 500, "3000", 0)
            compare(SearchState.historyList.length, 1)
        }

        // The quick tools act on the slide's line: Gurbani's size and the eyes need a line shown,
        // a translation's plus needs that row shown.
        function test_rapid_clicks_on_every_quick_tool() {
            search("sk")
            mouseClick(hitRows()[1])
            tryCompare(SlideContent, "lineNo", 8, 5000)
            const tools = findChild(panes.slide, "slideQuickTools")
            if (!SlideContent.quickToolsExpanded)
                mouseClick(findChild(tools, "quickToolsArrow"))
            tryVerify(() => SlideContent.quickToolsExpanded, 2000)
            const sizes = ["quickGurbaniFontSize", "quickTranslationFontSize", "quickPunjabiFontSize",
                           "quickRomanFontSize"]
            const shown = [null, "translationVisible", "punjabiVisible", "romanVisible"]
            // Bursts on one button at a time; between two buttons a pause, as an operator's hand
            // moves, so that the groups' list is not mid-flick when the next burst starts.
            const burst = button => {
                wait(Qt.styleHints.mouseDoubleClickInterval + 1)
                for (let i = 0; i < 200; ++i)
                    mouseClick(button)
            }
            for (let group = 0; group < 4; ++group) {
                burst(findChild(tools, "minus" + group))
                verify(SlideContent[sizes[group]] >= 1, sizes[group] + " below the floor")
                const smallest = SlideContent[sizes[group]]
                burst(findChild(tools, "plus" + group))
                if (group === 0 || SlideContent[shown[group]])
                    verify(SlideContent[sizes[group]] > smallest, sizes[group] + " did not grow")
                else
                    compare(SlideContent[sizes[group]], smallest, "a hidden row's size")
                if (shown[group] === null)
                    continue
                const eye = findChild(tools, "eye" + group)
                burst(eye)
                compare(eye.crossedOut, !SlideContent[shown[group]])
            }
        }

        function test_slider_dragged_end_to_end() {
            const settings = createTemporaryObject(settingsComponent, root)
            verify(settings)
            waitForRendering(settings)
            const slider = findAll(settings, item => item instanceof Slider && item.visible
                                   && item.Accessible.name === "Bani font size", [])[0]
            verify(slider)
            for (let i = 0; i < 100; ++i) {
                mouseDrag(slider, 2, slider.height / 2, slider.width, 0)
                mouseDrag(slider, slider.width - 2, slider.height / 2, -slider.width, 0)
            }
            compare(slider.value, slider.from)
            verify(SlideContent.gurbaniFontSize >= 1, "Bani size below the floor")
            mouseDrag(slider, 2, slider.height / 2, slider.width, 0)
            compare(slider.value, slider.to)
        }

        function test_history_of_five_thousand_entries() {
            for (let i = 0; i < 5000; ++i)
                SearchState.addToHistory(SearchState.makeBaniEntry(i % 2500 + 1, "bani", "japji"))
            const history = SearchState.historyList
            compare(history.length, 500, "the newest entries, each once")
            compare(history[0].id, "b-2001")
            compare(history[499].id, "b-2500")
            waitForRendering(panes)
            SearchState.clearHistory()
            compare(SearchState.historyList.length, 0)
        }
    }
}
