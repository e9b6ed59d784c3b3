import QtQuick
import QtTest
import Tarvik

// The search panes, the on-screen keyboard and the results list, on the fixture data.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: deskSearchPane

        SearchPane { anchors.fill: parent }
    }

    Component {
        id: tabSearchPane

        SearchPane { anchors.fill: parent; inTab: true }
    }

    SignalSpy {
        id: busySpy

        target: SearchActions
        signalName: "searchingChanged"
    }

    TestCase {
        id: testCase

        name: "SearchPane"
        when: windowShown

        function init() {
            root.Window.window.width = 1280
            root.Window.window.height = 800
            SearchState.setKeyboardLang(KeyboardLanguage.Punjabi)
            if (SearchState.gurmukhiMode !== 1)
                SearchState.selectGurmukhiMode(true, 0)
            if (SearchState.englishMode !== 1)
                SearchState.selectEnglishMode(true, 0)
            SearchState.setFieldText("")
            SearchState.searchFor("")
            OnScreenKeyboard.setKeyboardVisible(false)
            tryVerify(() => DataFacade.banisLoaded, 5000)
        }

        function createPane(component) {
            const pane = createTemporaryObject(component, root)
            verify(pane)
            waitForRendering(pane)
            return pane
        }

        function field(pane) {
            return findChild(pane, "searchField")
        }

        function typeInto(pane, text) {
            mouseClick(field(pane))
            TestHelper.sendText(root.Window.window, text)
        }

        function clickKey(pane, name) {
            mouseClick(key(pane, name))
            waitForRendering(pane)
        }

        function key(pane, name) {
            const found = findChild(pane, "key_" + name)
            verify(found, "key " + name)
            return found
        }

        function test_typing_maps_latin_keys_data() {
            return [
                { tag: "letters", typed: "sk", shown: "ਸਕ" },
                { tag: "digit", typed: "1", shown: "੧" },
                { tag: "upper case kept", typed: "SK", shown: "ਸਕ" },
            ]
        }

        function test_typing_maps_latin_keys(data) {
            for (const component of [deskSearchPane, tabSearchPane]) {
                init()
                const pane = createPane(component)
                typeInto(pane, data.typed)
                compare(field(pane).text, data.shown)
                compare(field(pane).cursorPosition, data.shown.length)
                compare(SearchState.searchText, data.shown)
                compare(SearchState.fieldText, data.shown)
            }
        }

        // Keys by the key and Shift: a key is [key, modifiers] or a character typed as itself
        // with no modifier, the way Caps Lock gives capitals without Shift.
        function test_keys_map_by_key_and_shift_data() {
            const shift = key => [key, Qt.ShiftModifier]
            return [
                { tag: "shift", keys: ["s", shift(Qt.Key_D), shift(Qt.Key_D), shift(Qt.Key_A)],
                  shown: "ਸਧਧਅ", firstHit: "6" },
                { tag: "caps lock", keys: ["S", "D", "D", "A"], shown: "ਸਦਦੳ", firstHit: "" },
                { tag: "shift thatha", keys: ["s", "k", "k", shift(Qt.Key_Q)], shown: "ਸਕਕਥ",
                  firstHit: "8" },
                { tag: "caps lock tatta", keys: ["S", "K", "K", "Q"], shown: "ਸਕਕਤ", firstHit: "" },
                { tag: "caps lock first letters", keys: ["S", "K"], shown: "ਸਕ", firstHit: "4" },
                { tag: "shifted symbols", keys: [shift(Qt.Key_AsciiCircum), shift(Qt.Key_Ampersand)],
                  shown: "ਖ਼ਫ਼", firstHit: "" },
                { tag: "a leading o types nothing, as before", keys: ["o", "s"], shown: "ਸ", firstHit: "3" },
                { tag: "a vowel sign joins its carrier", keys: [shift(Qt.Key_A), "w", "s", "w"],
                  shown: "ਆਸਾ", firstHit: "" },
                { tag: "a sihari typed before its ੲ", keys: ["i", "e"], shown: "ਇ", firstHit: "7" },
                { tag: "u types dulainkar, not the encoding's aunkar, and joins nothing",
                  keys: ["a", "u"], shown: "ੳੂ", firstHit: "" },
            ]
        }

        function test_keys_map_by_key_and_shift(data) {
            const pane = createPane(deskSearchPane)
            mouseClick(field(pane))
            for (const key of data.keys) {
                if (typeof key === "string")
                    keyClick(key)
                else
                    keyClick(key[0], key[1])
            }
            compare(field(pane).text, data.shown)
            compare(field(pane).cursorPosition, data.shown.length)
            compare(SearchState.searchText, data.shown)
            if (data.shown === "")
                return
            tryVerify(() => SearchActions.hitsQuery === data.shown, 5000)
            compare(SearchActions.hitCount > 0 ? SearchActions.hitAt(0).id : "", data.firstHit)
        }

        // A key with Shift typed in the middle of the field replaces the selection there.
        function test_shifted_key_replaces_the_selection() {
            const pane = createPane(deskSearchPane)
            typeInto(pane, "sdk")
            field(pane).select(1, 2)
            keyClick(Qt.Key_D, Qt.ShiftModifier)
            compare(field(pane).text, "ਸਧਕ")
            compare(SearchState.searchText, "ਸਧਕ")
        }

        function test_english_field_keeps_text_as_typed() {
            SearchState.setKeyboardLang(KeyboardLanguage.English)
            const pane = createPane(deskSearchPane)
            compare(field(pane).placeholderText, "Enter search term [Translations Only] or ang number")
            typeInto(pane, "Sk")
            compare(SearchState.searchText, "Sk")
            compare(field(pane).text, "Sk")
        }

        function test_gurmukhi_field_hint_and_keyboard_icon() {
            const pane = createPane(deskSearchPane)
            compare(field(pane).placeholderText, "Enter ang number or search title")
            const icon = findChild(pane, "keyboardIcon")
            verify(icon.visible)
            mouseClick(icon)
            verify(OnScreenKeyboard.keyboardVisible)
            mouseClick(icon)
            verify(!OnScreenKeyboard.keyboardVisible)
        }

        function test_keyboard_keys() {
            OnScreenKeyboard.setKeyboardVisible(true)
            const pane = createPane(deskSearchPane)
            let searches = 0
            const count = () => ++searches
            SearchState.changed.connect(count)
            clickKey(pane, "\u2190")
            compare(SearchState.searchText, "")
            compare(SearchState.fieldText, "")
            compare(searches, 0, "backspace on an empty query changes nothing")
            clickKey(pane, "ਸ")
            clickKey(pane, "-")
            clickKey(pane, "ਹ")
            compare(SearchState.searchText, "ਸ ਹ")
            compare(field(pane).text, "ਸ ਹ")
            clickKey(pane, "blank")
            compare(SearchState.searchText, "ਸ ਹ")
            clickKey(pane, "\u2190")
            compare(SearchState.searchText, "ਸ ")
            compare(field(pane).text, "ਸ ")
            clickKey(pane, "\u0A59")
            compare(SearchState.searchText, "ਸ \u0A59")
            SearchState.changed.disconnect(count)
        }

        function test_keyboard_height_by_window_width_data() {
            return [
                { tag: "wide", width: 975, height: 172 },
                { tag: "narrow", width: 974, height: 152 },
            ]
        }

        function test_keyboard_height_by_window_width(data) {
            root.Window.window.width = data.width
            OnScreenKeyboard.setKeyboardVisible(true)
            const pane = createPane(deskSearchPane)
            const keyboard = key(pane, "ਸ").parent.parent.parent.parent
            compare(keyboard.height, data.height)
            compare(key(pane, "ਸ").width, data.width * 0.035)
        }

        function test_mode_choice_by_window_width_data() {
            return [
                { tag: "gurmukhi 1200", lang: KeyboardLanguage.Punjabi, width: 1200, tiles: false },
                { tag: "gurmukhi 1201", lang: KeyboardLanguage.Punjabi, width: 1201, tiles: true },
                { tag: "english 1000", lang: KeyboardLanguage.English, width: 1000, tiles: false },
                { tag: "english 1001", lang: KeyboardLanguage.English, width: 1001, tiles: true },
            ]
        }

        function test_mode_choice_by_window_width(data) {
            root.Window.window.width = data.width
            SearchState.setKeyboardLang(data.lang)
            const pane = createPane(deskSearchPane)
            compare(pane.modeTiles, data.tiles)
        }

        function tiles(pane) {
            return [0, 1, 2].map(index => findChild(pane, "modeTile" + index))
        }

        function clickTile(pane, tile) {
            const centre = tile.mapToItem(pane, 8, tile.height / 2)
            mouseClick(pane, centre.x, centre.y)
        }

        function test_mode_tiles_select_once() {
            const pane = createPane(deskSearchPane)
            const modeTiles = tiles(pane)
            compare(modeTiles.length, 3)
            clickTile(pane, modeTiles[2])
            compare(SearchState.gurmukhiMode, 3)
            let changes = 0
            const count = () => ++changes
            SearchState.changed.connect(count)
            waitForRendering(pane)
            clickTile(pane, tiles(pane)[2])
            SearchState.changed.disconnect(count)
            compare(changes, 0, "a tap on the chosen tile does nothing")
            verify(tiles(pane)[2].checked)
            verify(!tiles(pane)[0].checked)
        }

        function test_mode_drop_down_by_title() {
            root.Window.window.width = 1000
            SearchState.setKeyboardLang(KeyboardLanguage.English)
            createPane(deskSearchPane)
            SearchActions.chooseModeByTitle("First Letter (Anywhere)")
            compare(SearchState.englishMode, 2)
            let changes = 0
            const count = () => ++changes
            SearchState.changed.connect(count)
            SearchActions.chooseModeByTitle("First Letter (Anywhere)")
            SearchState.changed.disconnect(count)
            compare(changes, 0)
        }

        function radio(pane, title) {
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) { const child = item.children[i]
                    if (child.text === title && child.hasOwnProperty("autoExclusive"))
                        return child
                    const inner = walk(child)
                    if (inner)
                        return inner
                }
                return null
            }
            return walk(pane)
        }

        function test_language_switch_in_search_pane() {
            OnScreenKeyboard.setKeyboardVisible(true)
            const pane = createPane(deskSearchPane)
            typeInto(pane, "kml")
            compare(SearchState.searchText, "ਕਮਲ")
            mouseClick(radio(pane, "English"))
            compare(SearchState.keyboardLang, KeyboardLanguage.English)
            verify(!OnScreenKeyboard.keyboardVisible)
            compare(SearchState.searchText, "kml")
            compare(field(pane).text, "kml")
            mouseClick(radio(pane, "Gurmukhi"))
            compare(SearchState.keyboardLang, KeyboardLanguage.Punjabi)
            compare(SearchState.searchText, "ਕਮਲ")
        }

        function test_language_switch_in_search_tab() {
            OnScreenKeyboard.setKeyboardVisible(true)
            const pane = createPane(tabSearchPane)
            typeInto(pane, "kml")
            mouseClick(radio(pane, "English"))
            compare(SearchState.keyboardLang, KeyboardLanguage.Punjabi, "not while the query is set")
            SearchState.setFieldText("")
            SearchState.searchFor("")
            mouseClick(radio(pane, "English"))
            compare(SearchState.keyboardLang, KeyboardLanguage.English)
            verify(!OnScreenKeyboard.keyboardVisible)
            SearchState.setFieldText("kml")
            SearchState.searchFor("kml")
            mouseClick(radio(pane, "Gurmukhi"))
            compare(SearchState.keyboardLang, KeyboardLanguage.Punjabi)
            compare(SearchState.searchText, "kml", "converts nothing")
        }

        function test_list_height_by_window_height_data() {
            return [
                { tag: "699", height: 699, divisor: 3.45 },
                { tag: "700", height: 700, divisor: 3.25 },
                { tag: "900", height: 900, divisor: 2.85 },
                { tag: "901", height: 901, divisor: 3 },
                { tag: "975", height: 975, divisor: 2.85 },
            ]
        }

        function test_list_height_by_window_height(data) {
            root.Window.window.height = data.height
            const pane = createPane(deskSearchPane)
            compare(pane.listHeight, data.height / data.divisor)
        }

        function resultsText(pane) {
            let found = null
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) { const child = item.children[i]
                    if (typeof child.text === "string" && child.text.startsWith("results:"))
                        found = child
                    walk(child)
                }
            }
            walk(pane)
            return found
        }

        function test_results_count_and_rows() {
            const pane = createPane(deskSearchPane)
            verify(!resultsText(pane).visible, "no header while the query is empty")
            typeInto(pane, "sk")
            tryVerify(() => resultsText(pane) !== null && resultsText(pane).text === "results:3", 5000)
            const ids = SearchActions.hits.map(hit => hit.id)
            compare(ids, ["4", "8", "10"])
            SearchState.searchFor("ਸਕx")
            tryVerify(() => resultsText(pane).text === "results:0", 5000)
        }

        // The list's rows, by index, as made for the hits on screen.
        function hitRows(pane) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) { const child = item.children[i]
                    if (child.visible && child.hasOwnProperty("idText"))
                        found[child.index] = child
                    walk(child)
                }
            }
            walk(pane)
            return found
        }

        // Rows are reused from one list of hits to the next: each shows its own hit's line.
        function test_rows_show_their_hits_as_queries_change() {
            const pane = createPane(deskSearchPane)
            for (const [query, count] of [["ਸ", 6], ["ਸਕ", 3], ["ਸ", 6], ["ਸਸ", 2], ["ਸਕx", 0], ["ਸਕ", 3]]) {
                SearchState.searchFor(query)
                tryVerify(() => SearchActions.hitsQuery === query && SearchActions.hitCount === count,
                          5000, query)
                waitForRendering(pane)
                const rows = hitRows(pane).filter(row => row !== undefined)
                compare(rows.length, count, query)
                for (const row of rows) {
                    const hit = SearchActions.hitAt(row.index)
                    compare(row.idText, hit.id + ".", query)
                    compare(row.nameText, hit.name, query)
                    compare(findChild(row, "hitName").text, SearchActions.markedName(hit), query)
                }
            }
        }

        // The answer to a query cleared before it came is dropped: the list stays empty.
        function test_answer_to_a_cleared_query_is_dropped() {
            const pane = createPane(deskSearchPane)
            SearchState.searchFor("ਸ")
            SearchState.searchFor("")
            wait(300)
            verify(!SearchActions.hitsListed)
            compare(SearchActions.hitCount, 0)
            compare(SearchActions.hitsQuery, "")
            SearchState.searchFor("ਸਕ")
            tryVerify(() => SearchActions.hitsQuery === "ਸਕ" && SearchActions.hitCount === 3, 5000)
            compare(SearchActions.hitAt(0).id, "4")
        }

        // A quick answer never shows the busy mark, which would only flicker.
        function test_quick_answers_show_no_busy_mark() {
            const pane = createPane(deskSearchPane)
            busySpy.clear()
            typeInto(pane, "skh")
            tryVerify(() => SearchActions.hitsQuery === "ਸਕਹ", 5000)
            wait(400)
            compare(busySpy.count, 0)
            verify(!findChild(pane, "searching").visible)
        }

        function test_ang_arrows_data() {
            return [
                { tag: "gurmukhi next", lang: KeyboardLanguage.Punjabi, text: "੧", button: "nextAng", after: "੨" },
                { tag: "gurmukhi previous at 1", lang: KeyboardLanguage.Punjabi, text: "੧", button: "previousAng", after: "੧" },
                { tag: "latin next", lang: KeyboardLanguage.English, text: "12", button: "nextAng", after: "13" },
                { tag: "latin previous", lang: KeyboardLanguage.English, text: "12", button: "previousAng", after: "11" },
                { tag: "latin previous at 1", lang: KeyboardLanguage.English, text: "1", button: "previousAng", after: "1" },
                { tag: "not a number", lang: KeyboardLanguage.English, text: "12a", button: "nextAng", after: "12a" },
                { tag: "not a number back", lang: KeyboardLanguage.English, text: "12a", button: "previousAng", after: "12a" },
                { tag: "latin digit in gurmukhi", lang: KeyboardLanguage.Punjabi, text: "12", button: "nextAng", after: "12" },
                { tag: "gurmukhi digit in english", lang: KeyboardLanguage.English, text: "੧", button: "nextAng", after: "੧" },
            ]
        }

        function test_ang_arrows(data) {
            SearchState.setKeyboardLang(data.lang)
            SearchState.setFieldText(data.text)
            SearchState.searchFor(data.text)
            const pane = createPane(deskSearchPane)
            tryVerify(() => findChild(pane, data.button) !== null, 5000)
            mouseClick(findChild(pane, data.button))
            compare(SearchState.searchText, data.after)
            compare(field(pane).text, data.after)
        }

        function test_gurmukhi_ang_query_lists_the_ang() {
            const pane = createPane(deskSearchPane)
            typeInto(pane, "1")
            tryVerify(() => resultsText(pane) && resultsText(pane).text === "results:4", 5000)
            mouseClick(findChild(pane, "nextAng"))
            compare(SearchState.searchText, "੨")
            tryVerify(() => resultsText(pane).text === "results:3", 5000)
        }
    }
}
