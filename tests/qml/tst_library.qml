import QtQuick
import QtTest
import Tarvik

// The other sources of the library in the search pane, the shabad pane and the history, on a
// scripture and two sources that the test writes: Vaaran (Vaar 1: ids 5, 6; Vaar 2: ids 7 to 9,
// pauris 1 and 3) and Ghazals (Ghazal 1: ids 10, 11).
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: deskComponent

        Item {
            property alias search: searchPane
            property alias shabad: shabadPane
            property alias history: historyView

            width: root.width
            height: root.height

            LineKeys {
                onStepRequested: down => ReadingActions.step(down)
            }

            ShabadPane {
                id: shabadPane

                x: root.width / 2
                width: root.width / 2
                height: root.height / 2
            }

            HistoryView {
                id: historyView

                x: root.width / 2
                y: root.height / 2
                width: root.width / 2
                height: root.height / 2
            }

            // Last, above the other panes, so that none of them takes a click meant for it.
            SearchPane {
                id: searchPane

                width: root.width / 2
                height: root.height
            }
        }
    }

    TestCase {
        name: "Library"
        when: windowShown

        property var desk: null

        function line(id, ang, name, extra) {
            const gurmukhi = ang.replace(/[0-9]/g, digit => "੦੧੨੩੪੫੬੭੮੯"[digit])
            return Object.assign({ "id": String(id), "ang": ang, "ang_punjabi": gurmukhi, "name": name,
                                   "english": "line " + id, "shabadId": "S" + id }, extra || {})
        }

        function fixture() {
            const scripture = [line(1, "1", "ਸਤਿ ਨਾਮੁ ॥"), line(2, "1", "ਕਰਤਾ ਪੁਰਖੁ ॥"),
                               line(3, "2", "ਗੁਰ ਪ੍ਰਸਾਦਿ ॥"), line(4, "2", "ਜਪੁ ॥")]
            const vaar = (id, ang, pauri, name) => line(id, ang, name, { "line": pauri, "source": "vaaran" })
            const vaaran = [vaar(5, "1", "1", "ਵਾਰ ਪਹਿਲੀ ।"), vaar(6, "1", "1", "ਨਮਸਕਾਰੁ ਗੁਰਦੇਵ ਕੋ ।"),
                            vaar(7, "2", "1", "ਸਤਿਗੁਰ ਸਚਾ ਪਾਤਿਸਾਹੁ ।"), vaar(8, "2", "3", "ਗੁਰਮੁਖਿ ਜਨਮੁ ਸਕਾਰਥਾ ।"),
                            vaar(9, "2", "3", "ਗੁਰ ਸਿਖ ਲੈ ਗੁਰਸਿਖੁ ਸਦਾਇਆ ।")]
            const ghazal = (id, name) => line(id, "1", name, { "source": "ghazals" })
            const ghazals = [ghazal(10, "ਹਵਾਇ ਬੰਦਗੀ ਆਵੁਰਦ ।"), ghazal(11, "ਵਗਰਨਾ ਜ਼ੌਕਿ ਚੁਨੀਂ ।")]
            const source = (key, english, label, unit, units, lines) => ({
                "key": key, "name": key, "english": english, "label": label, "unit": unit,
                "unit_punjabi": unit, "units": units, "lines": lines })
            const index = [source("vaaran", "Vaaran Bhai Gurdas Ji", "Vaaran", "Vaar", "2", "5"),
                           source("ghazals", "Ghazals Bhai Nand Lal Ji", "Ghazals", "Ghazal", "1", "2")]
            TestHelper.writeText("library/sources/vaaran.json", JSON.stringify({ "data": vaaran }))
            TestHelper.writeText("library/sources/ghazals.json", JSON.stringify({ "data": ghazals }))
            TestHelper.writeText("library/sources/sources.json", JSON.stringify({ "sources": index }))
            const file = TestHelper.writeText("library/varsel.json", JSON.stringify({ "data": scripture }))
            return file.slice(0, file.lastIndexOf("/varsel.json"))
        }

        function initTestCase() {
            compare(SearchState.source, "", "Sri Guru Granth Sahib at start")
            tryVerify(() => DataFacade.banisLoaded, 5000)
            TestHelper.useJsonsDir(fixture())
            const loading = SearchActions.sourceChoices
            compare(loading.map(choice => choice.title), ["Sri Guru Granth Sahib", "All sources (loading)"])
            verify(!loading[1].enabled)
            tryVerify(() => DataFacade.sourcesLoaded, 5000)
            compare(DataFacade.sourcesError, "")
        }

        function init() {
            SearchState.setKeyboardLang(KeyboardLanguage.Punjabi)
            SearchState.setFieldText("")
            SearchState.searchFor("")
            SearchState.setSource("")
            SearchState.clearHistory()
            ReadingPosition.shabadLines = null
            ReadingPosition.selectedIndex = null
            ReadingPosition.setAng(0, 0)
            ReadingPosition.setBanisName("")
            desk = createTemporaryObject(deskComponent, root)
            verify(desk)
            waitForRendering(desk)
        }

        function chooseSource(key) {
            const box = findChild(desk.search, "sourceChoice")
            mouseClick(box)
            tryVerify(() => box.popup.opened, 5000)
            waitForRendering(box.popup.contentItem)
            const entry = findChild(box.popup.contentItem, "sourceChoice_" + (key || "scripture"))
            verify(entry, key)
            mouseClick(entry)
            tryCompare(SearchState, "source", key)
            tryVerify(() => !box.popup.visible, 5000)
        }

        function query(text) {
            SearchState.setFieldText(text)
            SearchState.searchFor(text)
        }

        function hitIds() {
            return SearchActions.hits === null ? null : SearchActions.hits.map(hit => hit.id)
        }

        function test_choices_name_every_source() {
            const box = findChild(desk.search, "sourceChoice")
            compare(box.displayText, "Sri Guru Granth Sahib")
            compare(SearchActions.sourceChoices.map(choice => choice.title),
                    ["Sri Guru Granth Sahib", "All sources", "Vaaran Bhai Gurdas Ji", "Ghazals Bhai Nand Lal Ji"])
            compare(box.Accessible.name, "Sources searched: Sri Guru Granth Sahib")
        }

        function test_searches_follow_the_chosen_sources() {
            // [source, query, ids found, the first hit's place]
            const steps = [["", "ਗ", ["3"], "Ang 2 "],
                           ["all", "ਗ", ["3", "8", "9"], "Ang 2 "],
                           ["all", "ਹਬ", ["10"], "Ghazals, Ghazal 1 "],
                           ["vaaran", "ਗਜ", ["8"], "Vaaran 2, 3 "],
                           ["vaaran", "੨", ["7", "8", "9"], "Vaaran 2, 1 "],
                           ["", "੨", ["3", "4"], "Ang 2 "]]
            for (const [source, text, ids, place] of steps) {
                const what = (source || "scripture") + " " + text
                if (SearchState.source !== source)
                    chooseSource(source)
                query(text)
                tryCompare(SearchActions, "hitsQuery", text, 5000, what)
                tryVerify(() => String(hitIds()) === String(ids), 5000, what)
                waitForRendering(desk.search)
                tryCompare(findChild(desk.search, "hitPlace"), "text", place, 5000, what)
            }
        }

        function test_arrows_step_the_units_of_the_chosen_source() {
            chooseSource("vaaran")
            query("੧")
            tryVerify(() => String(hitIds()) === "5,6", 5000)
            waitForRendering(desk.search)
            mouseClick(findChild(desk.search, "nextAng"))
            compare(SearchState.searchText, "੨")
            tryVerify(() => String(hitIds()) === "7,8,9", 5000)
        }

        function test_a_hit_of_another_source_opens_its_unit() {
            chooseSource("all")
            query("ਗਜ")
            tryVerify(() => String(hitIds()) === "8", 5000)
            ReadingActions.openHit(SearchActions.hits[0])
            tryCompare(ReadingPosition, "selectedId", 8, 5000)
            tryVerify(() => ReadingPosition.shabadLines !== null, 5000)
            compare(ReadingPosition.source, "vaaran")
            compare(ReadingPosition.shabadLines.map(line => line.id), ["7", "8", "9"])
            tryCompare(SlideContent, "lineNo", 8, 5000)
            tryVerify(() => findChild(desk.shabad, "shabadKeys").activeFocus, 5000)
            // Up to the unit's first line, then on to the previous Vaar's last line.
            for (const id of [7, 6]) {
                keyClick(Qt.Key_Up)
                tryCompare(ReadingPosition, "selectedId", id, 5000)
            }
            compare(ReadingPosition.shabadLines.map(line => line.id), ["5", "6"])
            compare(ReadingPosition.source, "vaaran")
            waitForRendering(desk.history)
            const row = findChild(desk.history, "historyRow")
            verify(row)
            compare(row.label, "Vaaran 2, 3 \u00B7 8. ਗੁਰਮੁਖਿ ਜਨਮੁ ਸਕਾਰਥਾ ।")
        }
    }
}
