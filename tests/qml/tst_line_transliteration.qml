import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Tarvik

// "Transliteration under Lines": the chosen script's transliteration under each line of the
// shabad pane and the search results, on a scripture that the test writes in the data build's
// line layout, so that the hits leave their transliterations in the file. Line 1 has all three
// scripts, line 2 all but Shahmukhi, line 3 none.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: deskComponent

        Item {
            property alias search: searchPane
            property alias shabad: shabadPane
            property alias settings: baniLanguages

            width: root.width
            height: root.height

            ShabadPane {
                id: shabadPane

                x: root.width / 2
                width: root.width / 2
                height: root.height / 2
            }

            BaniLanguages {
                id: baniLanguages

                x: root.width / 2
                y: root.height / 2
                width: root.width / 2
            }

            SearchPane {
                id: searchPane

                width: root.width / 2
                height: root.height
            }
        }
    }

    TestCase {
        name: "LineTransliteration"
        when: windowShown

        property var desk: null

        // [id, name, roman, devanagari, shahmukhi]; a missing text is left out of the record.
        readonly property var lines: [
            ["1", "ਸਤਿ ਨਾਮੁ ॥", "sat naam", "सति नामु", "ست نام"],
            ["2", "ਸਚੁ ਕਰਤਾ ॥", "sach karataa", "सचु करता", null],
            ["3", "ਸੋਚੈ ਸੋਚਿ ॥", null, null, null]]

        function fixture() {
            const records = lines.map(([id, name, roman, devanagari, shahmukhi]) => {
                const record = { "id": id, "ang": "1", "ang_punjabi": "੧", "name": name,
                                 "english": "line " + id, "shabadId": "A" }
                const texts = { "roman": roman, "devanagari": devanagari, "shahmukhi": shahmukhi }
                for (const key in texts) {
                    if (texts[key] !== null)
                        record[key] = texts[key]
                }
                return JSON.stringify(record)
            })
            const file = TestHelper.writeText("transliteration/varsel.json",
                                              "{\"data\":[\n" + records.join(",\n") + "\n]}\n")
            return file.slice(0, file.lastIndexOf("/varsel.json"))
        }

        function initTestCase() {
            verify(!Preferences.transliterationUnderLines, "off by default")
            tryVerify(() => DataFacade.banisLoaded, 5000)
            TestHelper.useJsonsDir(fixture())
            tryVerify(() => DataFacade.scriptureLoaded && !DataFacade.loading, 5000)
            compare(DataFacade.loadError, "")
        }

        function init() {
            Preferences.setTransliterationUnderLines(false)
            Preferences.chooseTransliteration("English")
            SearchState.setKeyboardLang(KeyboardLanguage.Punjabi)
            if (SearchState.gurmukhiMode !== 1)
                SearchState.selectGurmukhiMode(true, 0)
            SearchState.setFieldText("")
            SearchState.searchFor("")
            ReadingPosition.shabadLines = null
            ReadingPosition.selectedIndex = null
            ReadingPosition.setAng(0, 0)
            ReadingPosition.setBanisName("")
            desk = createTemporaryObject(deskComponent, root)
            verify(desk)
            waitForRendering(desk)
            // Every line of the scripture as first-letter hits, and its ang open on line 2.
            SearchState.setFieldText("ਸ")
            SearchState.searchFor("ਸ")
            tryVerify(() => SearchActions.hitsQuery === "ਸ" && SearchActions.hitCount === 3, 5000)
            ReadingActions.openHit(SearchActions.hitAt(1))
            tryCompare(ReadingPosition, "selectedId", 2, 5000)
            tryVerify(() => ReadingPosition.shabadLines !== null, 5000)
            waitForRendering(desk)
        }

        // The rows made for the lines on screen, by index: the shabad pane's, then the results'.
        function rowsOf(pane, property) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.visible && child.hasOwnProperty(property))
                        found[child.index] = child
                    walk(child)
                }
            }
            walk(pane)
            return found
        }

        function shabadRows() {
            return rowsOf(desk.shabad, "lineText")
        }

        function hitRows() {
            return rowsOf(desk.search, "idText")
        }

        function allRows() {
            const shabad = shabadRows()
            const hits = hitRows()
            compare(shabad.filter(row => row).length, 3, "shabad rows")
            compare(hits.filter(row => row).length, 3, "hit rows")
            return shabad.map((row, i) => ({ what: "shabad line " + (i + 1), row: row }))
                         .concat(hits.map((row, i) => ({ what: "hit " + (i + 1), row: row })))
        }

        function transliterationOf(row) {
            return findChild(row, "lineTransliteration")
        }

        function clickSwitch() {
            const toggle = findAll(desk.settings, item => item instanceof Switch
                                   && item.Accessible.name === "Transliteration under Lines", [])
            compare(toggle.length, 1)
            mouseClick(toggle[0])
        }

        function findAll(item, predicate, found) {
            if (predicate(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], predicate, found)
            return found
        }

        function test_off_shows_nothing_under_the_lines() {
            for (const { what, row } of allRows()) {
                const shown = transliterationOf(row)
                compare(shown.text, "", what)
                verify(!shown.visible, what)
                compare(shown.shownHeight, 0, what)
                verify(row.Accessible.name.indexOf("sat naam") < 0, what)
            }
        }

        // The switch is the settings' own; each script chosen while it is on shows at once under
        // every row that has it, and a row without it keeps its height with the switch off.
        function test_each_script_shows_under_the_rows_that_have_it_data() {
            return [{ tag: "English", column: 2 }, { tag: "Devnagari", column: 3 },
                    { tag: "Shahmukhi", column: 4 }]
        }

        function test_each_script_shows_under_the_rows_that_have_it(data) {
            compare(SearchActions.hitAt(0).roman, null, "the hits leave it in the file")
            const heightsOff = allRows().map(({ row }) => row.height)
            const namesOff = allRows().map(({ row }) => row.Accessible.name)
            clickSwitch()
            verify(Preferences.transliterationUnderLines)
            Preferences.chooseTransliteration(data.tag)
            waitForRendering(desk)
            const rows = allRows()
            for (let i = 0; i < rows.length; ++i) {
                const { what, row } = rows[i]
                const expected = lines[i % 3][data.column] || ""
                const shown = transliterationOf(row)
                compare(shown.text, expected, what)
                compare(shown.visible, expected !== "", what)
                if (expected === "") {
                    compare(row.height, heightsOff[i], what + ": no gap")
                    compare(row.Accessible.name, namesOff[i], what)
                } else {
                    verify(row.height > heightsOff[i], what + ": the row grows")
                    verify(shown.mapToItem(row, 0, 0).y + shown.height <= row.height,
                           what + ": within its row")
                    verify(row.Accessible.name.indexOf(" " + expected) > 0,
                           what + ": " + row.Accessible.name)
                }
            }
            clickSwitch()
            verify(!Preferences.transliterationUnderLines)
            waitForRendering(desk)
            compare(allRows().map(({ row }) => transliterationOf(row).text), ["", "", "", "", "", ""])
            compare(allRows().map(({ row }) => row.height), heightsOff)
        }

        // Under the Gurmukhi: smaller and muted, white on the selected line's red row.
        function test_looks_of_the_transliteration() {
            Preferences.setTransliterationUnderLines(true)
            waitForRendering(desk)
            const rows = shabadRows()
            const selected = transliterationOf(rows[1])
            const other = transliterationOf(rows[0])
            verify(rows[1].lit)
            compare(selected.color, Qt.color("white"))
            compare(other.color, Theme.noteText)
            const gurmukhi = findAll(rows[0], item => item.text === rows[0].lineText, [])[0]
            verify(other.font.pixelSize < gurmukhi.font.pixelSize)
            verify(other.y >= gurmukhi.y + gurmukhi.height, "under the Gurmukhi")
            const hit = hitRows()[0]
            const hitName = findChild(hit, "hitName")
            const hitShown = transliterationOf(hit)
            verify(hitShown.font.pixelSize < hitName.font.pixelSize)
            verify(hitShown.mapToItem(hit, 0, 0).y >= hitName.mapToItem(hit, 0, 0).y + hitName.height,
                   "under the Gurmukhi")
            compare(hitShown.wrapMode, Text.Wrap)
        }
    }
}
