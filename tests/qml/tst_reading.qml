import QtQuick
import QtTest
import Tarvik

// A hit of the results list and the shabad pane: clicks, arrow keys, marks and boundaries.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: readingPanes

        Column {
            property alias search: searchPane
            property alias shabad: shabadPane

            width: root.width
            height: root.height

            LineKeys {
                onStepRequested: (down, repeated) => ReadingActions.step(down, repeated)
                onHomeLineRequested: ReadingActions.smartSpace()
                onEdgeRequested: last => ReadingActions.selectEdge(last)
                onShabadStepRequested: next => ReadingActions.stepShabad(next)
                onLetterTyped: key => ReadingActions.jumpToLetter(key)
            }

            Item {
                width: parent.width
                height: parent.height / 2

                SearchPane {
                    id: searchPane
                    anchors.fill: parent
                }
            }

            Item {
                width: parent.width
                height: parent.height / 2

                ShabadPane {
                    id: shabadPane
                }
            }
        }
    }

    TestCase {
        name: "Reading"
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
            panes = createTemporaryObject(readingPanes, root)
            verify(panes)
            waitForRendering(panes)
        }

        function rows(list) {
            const found = []
            for (let i = 0; i < list.contentItem.children.length; ++i) { const child = list.contentItem.children[i]
                if (child.hasOwnProperty("lineText"))
                    found[child.index] = child
            }
            return found
        }

        function hitRows() {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) { const child = item.children[i]
                    if (child.hasOwnProperty("angText"))
                        found[child.index] = child
                    walk(child)
                }
            }
            walk(panes.search)
            return found
        }

        function lineList() {
            return findChild(panes.shabad, "shabadLines")
        }

        function search(latinKeys) {
            mouseClick(findChild(panes.search, "searchField"))
            TestHelper.sendText(root.Window.window, latinKeys)
            tryVerify(() => SearchActions.hitsQuery === SearchState.searchText && hitRows().length > 0,
                      10000)
            waitForRendering(panes)
        }

        // Opens the hit at index and waits until the pane has scrolled to it.
        function openHit(index) {
            mouseClick(hitRows()[index])
            tryVerify(() => !ReadingPosition.isScrollable, 5000)
            waitForRendering(panes)
        }

        function test_hit_row_texts() {
            search("sk")
            const row = hitRows()[1]
            compare(row.angText, "Ang 10 ")
            compare(row.idText, "8.")
            compare(row.nameText, "ਸਕਲ ਕਲਾ ਕਰਿ ਥਾਪਿਆ ॥")
        }

        function test_hit_click_sets_the_three_models_and_focus() {
            SlideContent.setAnnouncementText("Welcome")
            search("sk")
            mouseClick(hitRows()[1])
            tryCompare(ReadingPosition, "selectedAng", 10, 5000)
            tryVerify(() => ReadingPosition.shabadLines !== null, 5000)
            compare(SlideContent.announcementText, "")
            compare(SlideContent.lineNo, 8)
            compare(SlideContent.slideLines.map(line => line.id), ["8", "9"])
            compare(ReadingPosition.banisName, "")
            compare(ReadingPosition.selectedAng, 10)
            compare(ReadingPosition.selectedId, 8)
            compare(SearchState.historyList.map(line => line.id), ["8"])
            compare(ReadingPosition.shownLines.slice(-1)[0].id, "8")
            tryVerify(() => findChild(panes.shabad, "shabadKeys").activeFocus, 5000)
            tryVerify(() => !ReadingPosition.isScrollable, 5000)
            compare(ReadingPosition.selectedIndex, 0)
            mouseClick(hitRows()[1])
            tryVerify(() => !ReadingPosition.isScrollable, 5000)
            compare(SearchState.historyList.length, 1, "the same hit twice keeps one entry")
        }

        function test_arrows_walk_the_ang_and_stop_at_its_ends() {
            search("sk")
            openHit(1)
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedId", 9, 5000)
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedId", 10, 5000)
            tryCompare(ReadingPosition, "selectedIndex", 2, 5000)
            compare(SlideContent.lineNo, 10)
            keyClick(Qt.Key_Down)
            wait(200)
            compare(ReadingPosition.selectedIndex, 2, "Down on the last line does nothing")
            compare(SlideContent.lineNo, 10)
            compare(ReadingPosition.shownLines.map(line => line.id), ["8", "9", "10"])
            const marks = rows(lineList())
            verify(marks[0].ticked && marks[1].ticked && marks[2].ticked)
            verify(marks[0].isHome === undefined && panes.shabad.isHome(marks[0].line))
            verify(!panes.shabad.isHome(marks[2].line))
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            tryCompare(ReadingPosition, "selectedIndex", 0, 5000)
            keyClick(Qt.Key_Up)
            wait(200)
            compare(ReadingPosition.selectedId, 8, "Up on the first line does nothing")
            compare(SlideContent.lineNo, 8)
        }

        // The search field and the results from the keyboard alone.
        function test_keyboard_path_through_the_results() {
            search("sk")
            const field = findChild(panes.search, "searchField")
            keyClick(Qt.Key_Down)
            tryVerify(() => hitRows()[0].highlighted, 2000, "Down moves into the hits")
            keyClick(Qt.Key_Down)
            verify(hitRows()[1].highlighted && !hitRows()[0].highlighted)
            compare(SlideContent.lineNo, 0, "Down in the hits does not step the slide")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            verify(field.activeFocus, "Up on the first hit goes back to the field")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(SlideContent, "lineNo", 8, 5000)
            tryVerify(() => !ReadingPosition.isScrollable, 5000)
            mouseClick(field)
            keyClick(Qt.Key_Return)
            tryCompare(SlideContent, "lineNo", 4, 5000)
            tryVerify(() => findChild(panes.shabad, "shabadKeys").activeFocus, 5000)
            mouseClick(field)
            keyClick(Qt.Key_Escape)
            compare(field.text, "")
            compare(SearchState.searchText, "")
            const clear = findChild(panes.search, "clearSearch")
            verify(!clear.visible)
            TestHelper.sendText(root.Window.window, "sk")
            verify(clear.visible)
            mouseClick(clear)
            compare(field.text, "")
            compare(SearchState.searchText, "")
            verify(field.activeFocus)
        }

        // Alt with a letter, Home and End, and Space there and back, from the shabad pane.
        function test_keyboard_jumps_in_the_shabad() {
            search("sk")
            openHit(1)
            const steps = [[() => keyClick(Qt.Key_S, Qt.AltModifier), 10, "Alt+S: the next line that starts with ਸ"],
                           [() => keyClick(Qt.Key_S, Qt.AltModifier), 8, "Alt+S again: wraps to the first such line"],
                           [() => keyClick(Qt.Key_K, Qt.AltModifier), 9, "Alt+K: the next line that starts with ਕ"],
                           [() => keyClick(Qt.Key_X, Qt.AltModifier), 9, "a letter no line starts with"],
                           [() => keyClick(Qt.Key_End), 10, "End"],
                           [() => keyClick(Qt.Key_Home), 8, "Home"],
                           [() => keyClick(Qt.Key_K, Qt.AltModifier), 9, "Alt+K"],
                           [() => keyClick(Qt.Key_Space), 8, "Space: the home line"],
                           [() => keyClick(Qt.Key_Space), 10, "Space again: the line after 9"]]
            for (const [press, id, what] of steps) {
                press()
                tryCompare(ReadingPosition, "selectedId", id, 5000, what)
                tryCompare(SlideContent, "lineNo", id, 5000, what)
            }
        }

        // Letters typed after Enter on a hit, with the focus in the shabad pane or in the results
        // list, start a new search; the live line stays where it was.
        function test_letters_outside_the_field_start_a_new_search() {
            const field = findChild(panes.search, "searchField")
            for (const place of ["shabad pane", "results list"]) {
                search("sk")
                openHit(1)
                if (place === "results list") {
                    mouseClick(field)
                    keyClick(Qt.Key_Down)
                    verify(!field.activeFocus)
                } else {
                    tryVerify(() => findChild(panes.shabad, "shabadKeys").activeFocus)
                }
                const live = SlideContent.lineNo
                TestHelper.sendText(root.Window.window, "ksn")
                verify(field.activeFocus, place)
                compare(field.text, "ਕਸਨ", place)
                compare(SearchState.searchText, "ਕਸਨ", place)
                compare(ReadingPosition.selectedId, live, place)
                compare(SlideContent.lineNo, live, place)
                field.text = ""
                SearchState.setFieldText("")
                SearchState.searchFor("")
            }
        }

        // A hovered row has a light mark of its own; only the live line is red.
        function test_hovered_row_is_not_marked_as_the_live_line() {
            search("sk")
            openHit(1)
            const list = lineList()
            const selected = ReadingPosition.selectedIndex
            const other = (selected + 1) % list.count
            const row = list.itemAtIndex(other)
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => row.hovered)
            const mark = index => findChild(list.itemAtIndex(index), "lineMark").color
            verify(Qt.colorEqual(mark(selected), "#FE3E26"), "the live line")
            verify(!Qt.colorEqual(mark(other), "#FE3E26"), "the hovered row is not red")
            verify(!Qt.colorEqual(mark(other), "transparent"), "the hovered row is marked")
        }

        function test_home_line_by_space_across_angs_and_back() {
            search("sk")
            openHit(0)
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedAng", 2, 5000)
            keyClick(Qt.Key_Space)
            tryCompare(ReadingPosition, "selectedId", 4, 5000)
            compare(ReadingPosition.selectedAng, 1)
            keyClick(Qt.Key_Space)
            tryCompare(ReadingPosition, "selectedId", 6, 5000)
            compare(ReadingPosition.selectedAng, 2)
            compare(SlideContent.lineNo, 6)
        }

        function test_english_hits_show_the_matched_words() {
            SearchState.setKeyboardLang(KeyboardLanguage.English)
            SearchState.setFieldText("thinking")
            SearchState.searchFor("thinking")
            tryVerify(() => SearchActions.hitsQuery === "thinking" && hitRows().length > 0, 5000)
            const english = findChild(hitRows()[0], "hitEnglish")
            verify(english.visible)
            compare(english.text, "By <b><font color=\"#FE3E26\">thinking</font></b>, He cannot be reduced to thought.")
            SearchState.setKeyboardLang(KeyboardLanguage.Punjabi)
            SearchState.setFieldText("")
            SearchState.searchFor("")
            search("sk")
            verify(!findChild(hitRows()[1], "hitEnglish").visible)
            compare(findChild(hitRows()[1], "hitName").text,
                    "<b><font color=\"#FE3E26\">ਸਕਲ</font></b> <b><font color=\"#FE3E26\">ਕਲਾ</font></b> ਕਰਿ ਥਾਪਿਆ ॥")
        }

        function test_arrows_follow_the_shabad_across_angs() {
            search("sk")
            openHit(0)
            compare(ReadingPosition.selectedId, 4)
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedAng", 2, 5000)
            tryCompare(SlideContent, "lineNo", 5, 5000)
            waitForRendering(panes)
            const shown = rows(lineList())
            compare(shown.map(row => row.line.id), ["5", "6", "7"])
            verify(shown[0].selected && shown[0].ticked)
            keyClick(Qt.Key_Up)
            tryCompare(ReadingPosition, "selectedAng", 1, 5000)
            tryCompare(SlideContent, "lineNo", 4, 5000)
            compare(ReadingPosition.selectedIndex, 3)
        }

        function test_click_on_a_line_in_ang_mode() {
            search("sk")
            openHit(1)
            mouseClick(rows(lineList())[2])
            tryCompare(SlideContent, "lineNo", 10, 5000)
            tryCompare(ReadingPosition, "selectedId", 10, 5000)
            compare(ReadingPosition.selectedIndex, 2)
            compare(SlideContent.slideLines[0].id, "10")
            verify(findChild(panes.shabad, "shabadKeys").activeFocus)
            const marks = rows(lineList())
            verify(marks[2].selected && marks[2].lit)
            verify(!marks[1].lit)
            verify(!marks[1].ticked, "a line not shown gets no tick")
        }

        function test_another_ang_starts_the_marks_over() {
            search("sk")
            openHit(1)
            openHit(0)
            compare(ReadingPosition.selectedAng, 1)
            compare(ReadingPosition.shownLines.map(line => line.id), ["4"])
            const marks = rows(lineList())
            const home = marks.filter(row => panes.shabad.isHome(row.line)).map(row => row.line.id)
            compare(home, ["4"])
        }

        function test_hovered_row_shows_the_home_mark() {
            search("sk")
            openHit(1)
            const row = rows(lineList())[2]
            verify(!row.home)
            mouseMove(row, 40, 5)
            tryVerify(() => row.home && row.hovered && !row.lit, 2000)
            mouseMove(panes.search, 5, 5)
            tryVerify(() => !row.home && !row.hovered, 2000)
        }

        function openBani(token, catalogueId) {
            let lines = null
            DataFacade.linesOfBani(token, list => lines = list)
            tryVerify(() => lines !== null, 5000)
            SearchState.addToHistory(SearchState.makeBaniEntry(catalogueId, token, token))
            ReadingPosition.selectedIndex = 0
            ReadingPosition.setAng(0, 1)
            ReadingPosition.shabadLines = lines
            ReadingPosition.setBanisName(token)
            findChild(panes.shabad, "shabadKeys").forceActiveFocus()
            waitForRendering(panes)
        }

        function test_bani_mode_arrows_click_and_history() {
            openBani("anand", 10)
            tryVerify(() => rows(lineList()).length === 3, 5000)
            compare(rows(lineList())[0].home, false, "no home marks in a bani")
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedIndex", 1, 5000)
            compare(ReadingPosition.selectedAng, 0)
            compare(ReadingPosition.selectedId, 3001)
            compare(SlideContent.lineNo, 3001)
            compare(SearchState.historyList[0].line, "3001")
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedIndex", 2, 5000)
            keyClick(Qt.Key_Down)
            wait(200)
            compare(ReadingPosition.selectedIndex, 2, "the bani's last line")
            waitForRendering(panes)
            mouseClick(rows(lineList())[0])
            tryCompare(ReadingPosition, "selectedId", 3000, 5000)
            compare(ReadingPosition.selectedIndex, 0)
            compare(SearchState.historyList[0].line, "3000")
            keyClick(Qt.Key_Up)
            wait(200)
            compare(ReadingPosition.selectedIndex, 0, "the bani's first line")
        }

        function test_bani_mode_after_clearing_the_history() {
            openBani("japji", 1)
            SearchState.clearHistory()
            tryVerify(() => rows(lineList()).length > 0, 5000)
            waitForRendering(panes)
            mouseClick(rows(lineList())[2])
            tryCompare(ReadingPosition, "selectedId", 3, 5000)
            keyClick(Qt.Key_Down)
            tryCompare(ReadingPosition, "selectedId", 4, 5000)
            compare(SearchState.historyList.length, 0)
        }

        // Each tap on a part of the search pane that no control takes hands the focus over.
        function test_click_beside_the_controls_focuses_the_shabad_pane_data() {
            return [{ "tag": "header background", "at": () => {
                          const header = findChild(panes.search, "searchHeader")
                          return [header, header.width / 2, header.height / 2] } },
                    { "tag": "empty space below", "at": () => [panes.search, panes.search.width / 2,
                                                                panes.search.height - 5] }]
        }

        function test_click_beside_the_controls_focuses_the_shabad_pane(data) {
            const field = findChild(panes.search, "searchField")
            mouseClick(field)
            verify(field.activeFocus)
            const [item, x, y] = data.at()
            mouseClick(item, x, y)
            tryVerify(() => findChild(panes.shabad, "shabadKeys").activeFocus, 2000)
        }

        function catalogueEntry(token) {
            return Catalogue.allBanis().find(entry => entry.token === token)
        }

        // Lines 1 and 2 of Japji, then Sohila, whose lines are numbered from 1 too.
        function test_marks_belong_to_the_composition_they_were_made_in() {
            DeskActions.chooseBani(catalogueEntry("japji"))
            tryCompare(ReadingPosition, "banisName", "japji", 5000)
            tryCompare(SlideContent, "lineNo", 1, 5000)
            waitForRendering(panes)
            keyClick(Qt.Key_Down)
            tryCompare(SlideContent, "lineNo", 2, 5000)
            waitForRendering(panes)
            compare(rows(lineList()).map(row => row.ticked), [true, true, false, false, false, false])
            DeskActions.chooseBani(catalogueEntry("sohila"))
            tryCompare(ReadingPosition, "banisName", "sohila", 5000)
            tryCompare(SlideContent, "lineNo", 1, 5000)
            waitForRendering(panes)
            compare(rows(lineList()).map(row => row.ticked), [true, false])
            Overlays.setCompositionsOpen(false)
        }

        // The header names where the selected line stands and follows it; the slide names the
        // live line's place the same way, and a fixed slide none.
        function test_place_of_the_selected_line_in_the_header_and_on_the_slide() {
            const place = findChild(panes.shabad, "shabadPlace")
            compare(place.text, "")
            compare(place.Accessible.role, Accessible.StaticText)
            search("sk")
            openHit(0)
            const steps = [{ "key": 0, "place": "Ang 1", "lineNo": 4 },
                           { "key": Qt.Key_Down, "place": "Ang 2", "lineNo": 5 },
                           { "key": Qt.Key_Up, "place": "Ang 1", "lineNo": 4 }]
            for (const step of steps) {
                if (step.key !== 0)
                    keyClick(step.key)
                tryCompare(SlideContent, "lineNo", step.lineNo, 5000)
                tryCompare(place, "text", step.place, 5000)
                compare(place.Accessible.name, step.place)
                tryVerify(() => CurrentSlide.snapshot.place === step.place, 5000)
            }
            DeskActions.chooseBani(catalogueEntry("sohila"))
            tryCompare(place, "text", "Sohila Sahib, line 1", 5000)
            tryVerify(() => CurrentSlide.snapshot.place === "Sohila Sahib, line 1", 5000)
            waitForRendering(panes)
            keyClick(Qt.Key_Down)
            tryCompare(place, "text", "Sohila Sahib, line 2", 5000)
            tryVerify(() => CurrentSlide.snapshot.place === "Sohila Sahib, line 2", 5000)
            DeskActions.showFixedSlide("ਵਾਹਿਗੁਰੂ")
            tryVerify(() => CurrentSlide.snapshot.announcing, 5000)
            compare(CurrentSlide.snapshot.place, "")
            compare(place.text, "Sohila Sahib, line 2", "the pane keeps its selected line")
            Overlays.setCompositionsOpen(false)
        }

        function test_empty_pane_binds_no_keys() {
            ReadingPosition.setAng(0, 0)
            ReadingPosition.setBanisName("")
            compare(rows(lineList()).length, 0)
            findChild(panes.shabad, "shabadKeys").forceActiveFocus()
            const before = SlideContent.lineNo
            keyClick(Qt.Key_Down)
            wait(100)
            compare(SlideContent.lineNo, before)
        }

        function test_real_data_slide_shows_the_first_hit() {
            if (!TestHelper.realDataAvailable)
                skip("the built data is not available")
            TestHelper.useRealData()
            // The fixture's data stays searchable while the real data loads: wait for the whole load.
            tryVerify(() => DataFacade.banisLoaded, 60000)
            const slide = createTemporaryObject(slideComponent, root)
            search("SK")
            const first = SearchActions.hits[0]
            mouseClick(hitRows()[0])
            tryCompare(SlideContent, "lineNo", Number(first.id), 10000)
            tryVerify(() => findChild(slide, "gurbaniRow")?.wholeText === first.name, 10000)
            compare(findChild(slide, "translationRow")?.wholeText ?? "", first.english ?? "")
        }
    }

    Component {
        id: slideComponent

        Item {
            width: 400
            height: 300

            SlidePane {}
        }
    }
}
