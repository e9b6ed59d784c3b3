import QtQuick
import QtTest
import QtQuick.Controls.Basic
import Tarvik

// The home screen driven by clicks: overlays, the compositions list and tiles, the single
// display's panel, and reopening a bani from the history on the real data.
Item {
    id: root

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    TestCase {
        name: "HomeScreen"
        when: windowShown

        function init() {
            Overlays.setCompositionsOpen(false)
            Overlays.setCeremoniesOpen(false)
            Workspace.setWorkspaceTab(0)
            Overlays.setSettingsOpen(false)
            SearchState.clearHistory()
            ReadingPosition.setBanisName("")
            ReadingPosition.setAng(0, 0)
            tryVerify(() => DataFacade.banisLoaded, 10000)
        }

        function openCompositions(home) {
            mouseClick(findChild(home, "gutkaButton"))
            tryVerify(() => findChild(home, "gutkaList") !== null)
            return findChild(home, "gutkaList")
        }

        function test_side_bar_controls_keep_one_overlay_open() {
            const home = createTemporaryObject(homeComponent, root)
            compare(findChild(home, "sideBar").width, 100)
            compare(findChild(home, "workspaceArea").width, root.width - 110)
            mouseClick(findChild(home, "gutkaButton"))
            verify(Overlays.compositionsOpen)
            mouseClick(findChild(home, "ceremoniesButton"))
            verify(!Overlays.compositionsOpen)
            verify(Overlays.ceremoniesOpen)
            mouseClick(findChild(home, "gearButton"))
            verify(!Overlays.ceremoniesOpen)
            verify(Overlays.settingsOpen)
            mouseClick(findChild(home, "gearButton"))
            verify(!Overlays.settingsOpen)
        }

        function test_square_mark_on_first_row_only() {
            const home = createTemporaryObject(homeComponent, root)
            const list = openCompositions(home)
            compare(list.count, 104)
            tryVerify(() => list.itemAtIndex(1) !== null)
            verify(findChild(list.itemAtIndex(0), "squareMark").visible)
            verify(!findChild(list.itemAtIndex(1), "squareMark").visible)
        }

        function test_tile_then_list_gives_one_history_entry() {
            const home = createTemporaryObject(homeComponent, root)
            openCompositions(home)
            const japjiTile = findChild(home, "baniTile")
            compare(japjiTile.modelData.token, "japji")
            mouseClick(japjiTile)
            tryCompare(ReadingPosition, "banisName", "japji")
            verify(!Overlays.compositionsOpen)
            const list = openCompositions(home)
            let row = -1
            const banis = Catalogue.allBanis()
            for (let i = 0; i < banis.length; ++i)
                if (banis[i].id === 2) row = i
            list.positionViewAtIndex(row, 0)
            mouseClick(list.itemAtIndex(row))
            tryVerify(() => !Overlays.compositionsOpen)
            compare(SearchState.historyList.length, 1)
            compare(SearchState.historyList[0].id, "b-2")
        }

        function test_floating_panel_toggles_the_side_bar() {
            const home = createTemporaryObject(homeComponent, root)
            const tabs = findChild(home, "workspaceTabs")
            mouseClick(tabs.itemAt(1))
            tryVerify(() => findChild(home, "displayToggle") !== null)
            mouseClick(findChild(home, "displayToggle"))
            verify(!Workspace.sideBarVisible)
            verify(!findChild(home, "sideBar").visible)
            compare(findChild(home, "workspace").height, root.height)
            mouseClick(findChild(home, "displayToggle"))
            verify(Workspace.sideBarVisible)
            compare(tabs.currentIndex, 1)
        }

        // Opens the settings by the side bar's gear and shows the App Settings section; returns
        // the switch labelled label.
        function appSettingsSwitch(home, label) {
            mouseClick(findChild(home, "gearButton"))
            tryVerify(() => findChild(home, "sectionList") !== null)
            const overlay = findChild(home, "settingsOverlay").item
            const tabs = findAllOf(overlay, item => item.Accessible.role === Accessible.PageTab
                                   && item.Accessible.name === "App Settings")
            mouseClick(tabs[0])
            const named = () => findAllOf(overlay, item => item instanceof Switch
                                          && item.Accessible.name === label && item.visible)
            tryVerify(() => named().length === 1, 3000, label)
            const switches = named()
            tryVerify(() => !overlay.sectionScrolling, 3000)
            // Scrolled by hand as far as the switch, as an operator would.
            const list = findChild(overlay, "sectionList")
            const below = switches[0].mapToItem(list, 0, 0).y + switches[0].height - list.height
            if (below > 0) {
                list.movementStarted()
                list.contentY += below + 20
            }
            const place = switches[0].mapToItem(home, 0, 0)
            verify(place.y >= 0 && place.y + switches[0].height <= home.height, label + " on screen")
            return switches[0]
        }

        function findAllOf(item, predicate) {
            let found = predicate(item) ? [item] : []
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                found = found.concat(findAllOf(children[i], predicate))
            return found
        }

        // "Quick Tools" shows the quick tools over the slide pane's and the single display's
        // slide, "Shortcut Tray" the single display's panel with its tab buttons; each switch
        // reads on exactly while they show.
        function test_app_settings_switches_show_what_they_name_data() {
            const panelShown = home => findChild(home, "panelContent").visible
                                       && findChild(home, "panelTab1") !== null
                                       && findChild(home, "panelTab1").visible
            return [
                { tag: "Quick Tools, slide pane", tab: 0, label: "Quick Tools",
                  shown: home => findChild(home, "slideQuickTools").visible },
                { tag: "Quick Tools, single display", tab: 1, label: "Quick Tools",
                  shown: home => findChild(findChild(home, "quickTools"), "quickToolsPanel").visible },
                { tag: "Shortcut Tray", tab: 1, label: "Shortcut Tray", shown: panelShown },
            ]
        }

        function test_app_settings_switches_show_what_they_name(data) {
            Workspace.setWorkspaceTab(data.tab)
            const home = createTemporaryObject(homeComponent, root)
            const toggle = appSettingsSwitch(home, data.label)
            verify(toggle.checked)
            verify(data.shown(home), "shown at start")
            for (const on of [false, true, false, true]) {
                wait(Qt.styleHints.mouseDoubleClickInterval + 1)
                mouseClick(toggle)
                compare(toggle.checked, on)
                tryVerify(() => data.shown(home) === on, 2000, on ? "shown" : "hidden")
            }
            mouseClick(findChild(home, "gearButton"))
            verify(!Overlays.settingsOpen)
        }

        // Selects a tab of the floating panel as its tab button does.
        function selectPanelTab(tab) {
            SingleDisplayTabs.selectTab(tab - 1)
            compare(SingleDisplayTabs.selectedTabId, tab)
        }

        function openJapji(home) {
            openCompositions(home)
            mouseClick(findChild(home, "baniTile"))
            tryCompare(ReadingPosition, "banisName", "japji", 5000)
            tryCompare(SlideContent, "lineNo", 1, 5000)
            tryVerify(() => !Overlays.compositionsOpen)
        }

        function downSteps(what) {
            const before = SlideContent.lineNo
            keyClick(Qt.Key_Down)
            tryCompare(SlideContent, "lineNo", before + 1, 5000, what)
        }

        function clickPanelTab(home, tab) {
            // The tab row is made anew after each choice; click once it is laid out.
            waitForRendering(home)
            mouseClick(findChild(home, "panelTab" + tab))
            compare(SingleDisplayTabs.selectedTabId, tab)
        }

        function openSettings(home) {
            mouseClick(findChild(home, "gearButton"))
            tryVerify(() => findChild(home, "fontSlider") !== null)
        }

        // The operator's last action before Down, whatever took the focus on the way.
        function test_down_steps_after_every_control_data() {
            return [
                { "tag": "settings closed after a slider", "act": home => {
                    openSettings(home)
                    const slider = findChild(home, "fontSlider")
                    mouseClick(slider.handle)
                    verify(slider.activeFocus)
                    mouseClick(findChild(home, "closeSettings"))
                    verify(!Overlays.settingsOpen)
                } },
                { "tag": "settings closed by Escape", "act": home => {
                    openSettings(home)
                    mouseClick(findChild(home, "fontSlider").handle)
                    keyClick(Qt.Key_Escape)
                    verify(!Overlays.settingsOpen)
                } },
                { "tag": "compositions closed by Escape", "act": home => {
                    openCompositions(home)
                    keyClick(Qt.Key_Escape)
                    verify(!Overlays.compositionsOpen)
                } },
                { "tag": "ceremonies closed by Escape", "act": home => {
                    mouseClick(findChild(home, "ceremoniesButton"))
                    keyClick(Qt.Key_Escape)
                    verify(!Overlays.ceremoniesOpen)
                } },
                { "tag": "a theme chosen", "act": home => {
                    mouseClick(findChild(home, "ceremoniesButton"))
                    tryVerify(() => findChild(home, "lightTile") !== null)
                    mouseClick(findChild(home, "lightTile"))
                    verify(!Overlays.ceremoniesOpen)
                    tryCompare(ReadingPosition, "banisName", "lavaa", 5000, "Anand Karaj opens the Laavan")
                    tryCompare(SlideContent, "lineNo", 1, 5000)
                } },
                { "tag": "workspace switched and back", "act": home => {
                    const tabs = findChild(home, "workspaceTabs")
                    mouseClick(tabs.itemAt(1))
                    tryVerify(() => findChild(home, "floatingPanel") !== null)
                    mouseClick(tabs.itemAt(0))
                    tryVerify(() => findChild(home, "presentationWorkspace") !== null)
                } },
                { "tag": "single display, shabad tab", "act": home => {
                    mouseClick(findChild(home, "workspaceTabs").itemAt(1))
                    tryVerify(() => findChild(home, "floatingPanel") !== null)
                    clickPanelTab(home, 2)
                    clickPanelTab(home, 3)
                    tryVerify(() => findChild(home, "shabadKeys").activeFocus, 2000,
                              "the shabad pane takes the focus when shown")
                } },
                { "tag": "single display, the panel hidden", "act": home => {
                    mouseClick(findChild(home, "workspaceTabs").itemAt(1))
                    tryVerify(() => findChild(home, "displayToggle") !== null)
                    mouseClick(findChild(home, "displayToggle"))
                    verify(!SingleDisplayTabs.display)
                } },
                { "tag": "single display, history, insert and others tabs", "act": home => {
                    mouseClick(findChild(home, "workspaceTabs").itemAt(1))
                    tryVerify(() => findChild(home, "floatingPanel") !== null)
                    clickPanelTab(home, 3)
                    for (const tab of [2, 4, 5])
                        clickPanelTab(home, tab)
                } },
            ]
        }

        function test_down_steps_after_every_control(data) {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            mouseClick(findChild(home, "shabadLines").itemAtIndex(0))
            tryVerify(() => findChild(home, "shabadKeys").activeFocus)
            data.act(home)
            wait(50)
            downSteps(data.tag)
            SlideLook.setBackgroundImage("assets/images/white.jpg")
            if (!SingleDisplayTabs.display)
                PaneActions.toggleDisplay()
        }

        function test_focus_returns_to_the_search_field_it_left() {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            const field = findChild(home, "searchField")
            mouseClick(field)
            verify(field.activeFocus)
            openSettings(home)
            mouseClick(findChild(home, "fontSlider").handle)
            mouseClick(findChild(home, "closeSettings"))
            tryVerify(() => field.activeFocus, 2000)
            const before = SlideContent.lineNo
            keyClick(Qt.Key_Down)
            wait(100)
            compare(SlideContent.lineNo, before, "Down in a search field does not step")
        }

        // With the fixed-slides drawer open, the announcement field and its button lie above
        // the drawer at the start size and at the minimum size, and the button adds the text.
        function test_announcement_reachable_beside_the_open_drawer_data() {
            return [{ "tag": "1280x800", "width": 1280, "height": 800 },
                    { "tag": "720x600", "width": 720, "height": 600 }]
        }

        function test_announcement_reachable_beside_the_open_drawer(data) {
            const window = root.Window.window
            window.width = root.width = data.width
            window.height = root.height = data.height
            const home = createTemporaryObject(homeComponent, root)
            verify(SlideControls.expanded)
            waitForRendering(home)
            mouseClick(findChild(home, "navInsert"))
            tryVerify(() => findChild(home, "addAnnouncement") !== null)
            waitForRendering(home)
            const drawerTop = findChild(home, "drawer").mapToItem(null, 0, 0).y
            const content = findChild(home, "navContent").mapToItem(null, 0, 0).y
            const field = findChild(home, "announcementField")
            const button = findChild(home, "addAnnouncement")
            tryVerify(() => button.mapToItem(null, 0, button.height).y <= drawerTop + 0.5, 2000,
                      "the button above the drawer")
            verify(button.mapToItem(null, 0, 0).y >= content)
            verify(field.mapToItem(null, 0, 0).y >= content - 0.5)
            field.text = "Langar in the hall"
            mouseClick(button)
            compare(SlideContent.announcementText, "Langar in the hall")
            window.width = root.width = 1280
            window.height = root.height = 800
            SlideControls.selectNavItem(0)
            SlideContent.setAnnouncementText("")
        }

        // An open drop-down list keeps Up, Down and Escape for itself.
        function test_open_popup_keeps_its_keys() {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            openSettings(home)
            // A drop-down of the settings, not the search pane's source choice under them.
            const combo = findAll(home, item => item.visible && item.hasOwnProperty("displayText")
                                  && item.hasOwnProperty("popup") && item.objectName !== "sourceChoice")[0]
            verify(combo !== undefined)
            mouseClick(combo)
            tryVerify(() => combo.popup.opened)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !combo.popup.visible)
            verify(Overlays.settingsOpen, "Escape closed the list, not the overlay")
            wait(100)
            compare(SlideContent.lineNo, 1)
            keyClick(Qt.Key_Escape)
            verify(!Overlays.settingsOpen)
        }

        // While an overlay or the keyboard help covers the desk, no key moves the live line: a
        // slider with the focus keeps its arrows, Escape closes the overlay, Ctrl+1..4 stay global.
        function test_overlays_keep_the_reading_keys_data() {
            const settings = home => {
                openSettings(home)
                const slider = findChild(home, "fontSlider")
                mouseClick(slider.handle)
                return slider
            }
            return [{ "tag": "settings, a slider clicked", "open": settings,
                      "isOpen": home => Overlays.settingsOpen },
                    { "tag": "compositions", "open": home => { openCompositions(home) },
                      "isOpen": home => Overlays.compositionsOpen },
                    { "tag": "ceremonies", "open": home => mouseClick(findChild(home, "ceremoniesButton")),
                      "isOpen": home => Overlays.ceremoniesOpen },
                    { "tag": "keyboard help", "open": home => mouseClick(findChild(home, "keysButton")),
                      "isOpen": home => findChild(home, "lineKeys").helpOpen }]
        }

        function test_overlays_keep_the_reading_keys(data) {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            mouseClick(findChild(home, "shabadLines").itemAtIndex(2))
            tryCompare(SlideContent, "lineNo", 3, 5000)
            const slider = data.open(home)
            const sliderValue = slider ? slider.value : 0
            verify(data.isOpen(home), data.tag)
            for (const key of [Qt.Key_End, Qt.Key_Up, Qt.Key_Home, Qt.Key_Down, Qt.Key_PageDown, Qt.Key_PageUp])
                keyClick(key)
            keyClick(Qt.Key_S, Qt.AltModifier)
            keyClick(Qt.Key_Space)
            wait(100)
            compare(SlideContent.lineNo, 3, data.tag)
            compare(ReadingPosition.selectedId, 3, data.tag)
            if (slider)
                slider.value = sliderValue
            if (data.isOpen(home)) {
                keyClick("3", Qt.ControlModifier)
                tryCompare(SlideContent, "lineNo", 0, 5000, "Ctrl+3 with " + data.tag + " open")
                keyClick(Qt.Key_Escape)
            }
            verify(!data.isOpen(home), data.tag + " closed")
        }

        // A tool tip shown while the pointer rests on a side bar button leaves the arrows stepping.
        function test_tool_tip_keeps_the_arrows() {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            const button = findChild(home, "outputButton")
            mouseMove(button)
            tryVerify(() => button.ToolTip.visible)
            keyClick(Qt.Key_Down)
            tryCompare(SlideContent, "lineNo", 2)
        }

        function findAll(item, predicate) {
            let found = predicate(item) ? [item] : []
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                found = found.concat(findAll(children[i], predicate))
            return found
        }

        function test_search_field_has_the_focus_at_start() {
            const home = createTemporaryObject(homeComponent, root)
            tryVerify(() => findChild(home, "searchField").activeFocus, 2000)
            TestHelper.sendText(root.Window.window, "sk")
            compare(SearchState.searchText, "ਸਕ")
            SearchState.setFieldText("")
            SearchState.searchFor("")
        }

        // Each global shortcut from the shabad pane and from the search field; the help lists the
        // keys of the one key table.
        function test_global_shortcuts_data() {
            const fixed = (key, check) => ({ "tag": "Ctrl+" + key, "press": () => keyClick(key, Qt.ControlModifier),
                                             "check": check })
            return [fixed("1", () => SlideContent.announcementText === "ਵਾਹਿਗੁਰੂ"),
                    fixed("2", () => SlideContent.announcementText.startsWith("ੴ")),
                    fixed("3", () => SlideContent.announcementText === "" && SlideContent.lineNo === 0),
                    fixed("4", () => ReadingPosition.banisName === "anandbhog" && SlideContent.lineNo === 1),
                    fixed("O", () => SlideOutput.blackedOut)]
        }

        function test_global_shortcuts(data) {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            for (const start of ["shabadKeys", "searchField"]) {
                SlideOutput.blackedOut = false
                DeskActions.showFixedSlide("Blank")
                openJapji(home)
                mouseClick(findChild(home, start === "shabadKeys" ? "shabadLines" : "searchField"))
                data.press()
                tryVerify(data.check, 5000, data.tag + " from " + start)
            }
            SlideContent.setAnnouncementText("")
            SlideOutput.blackedOut = false
        }

        function test_search_field_shortcuts_and_the_help() {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            const field = findChild(home, "searchField")
            field.text = "ਸਕ"
            for (const press of [() => keyClick(Qt.Key_F, Qt.ControlModifier), () => keyClick(Qt.Key_Slash)]) {
                mouseClick(findChild(home, "shabadLines").itemAtIndex(0))
                tryVerify(() => findChild(home, "shabadKeys").activeFocus)
                press()
                verify(field.activeFocus)
                compare(field.selectedText, "ਸਕ")
            }
            field.text = ""
            const keys = findChild(home, "lineKeys")
            compare(keys.shortcuts.map(row => row.keys),
                    ["↑", "↓", "Space", "Home", "End", "PgUp", "PgDn", "Alt+A–Z", "A–Z, 0–9", "Ctrl+1", "Ctrl+2",
                     "Ctrl+3", "Ctrl+4", "Ctrl+F", "/", "Ctrl+O", "Ctrl+Q", "F1", "Esc"])
            keyClick(Qt.Key_F1)
            tryVerify(() => findChild(home, "shortcutList") !== null)
            compare(findChild(home, "shortcutList").count, keys.shortcuts.length)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(home, "keyboardHelp") === null)
            mouseClick(findChild(home, "keysButton"))
            verify(keys.helpOpen)
            mouseClick(findChild(home, "closeKeyboardHelp"))
            verify(!keys.helpOpen)
        }

        function test_escape_without_an_overlay_changes_nothing() {
            const home = createTemporaryObject(homeComponent, root)
            openJapji(home)
            keyClick(Qt.Key_Escape)
            verify(!Overlays.compositionsOpen && !Overlays.ceremoniesOpen && !Overlays.settingsOpen)
            compare(SlideContent.lineNo, 1)
        }

        function test_panel_tabs_create_their_panes_anew() {
            const home = createTemporaryObject(homeComponent, root)
            mouseClick(findChild(home, "workspaceTabs").itemAt(1))
            tryVerify(() => findChild(home, "floatingPanel") !== null)
            // Each tab's pane, found by a part that only that pane holds.
            const cases = [{ "tab": 1, "part": "searchField" }, { "tab": 2, "part": "panelHistory" },
                           { "tab": 3, "part": "shabadKeys" }, { "tab": 4, "part": "insertView" },
                           { "tab": 5, "part": "othersView" }]
            for (const entry of cases) {
                const other = entry.tab % cases.length + 1
                if (SingleDisplayTabs.selectedTabId === entry.tab)
                    selectPanelTab(other)
                selectPanelTab(entry.tab)
                const first = findChild(home, entry.part)
                verify(first !== null, entry.part)
                selectPanelTab(other)
                tryVerify(() => findChild(home, entry.part) === null, 5000, entry.part + " left the panel")
                selectPanelTab(entry.tab)
                const again = findChild(home, entry.part)
                verify(again !== null && again !== first, entry.part + " made anew")
            }
        }

        function test_insert_tab_field_starts_empty_and_search_tab_keeps_the_query() {
            const home = createTemporaryObject(homeComponent, root)
            mouseClick(findChild(home, "workspaceTabs").itemAt(1))
            tryVerify(() => findChild(home, "floatingPanel") !== null)
            SearchState.setFieldText("ਸਕ")
            SearchState.searchFor("ਸਕ")
            if (SingleDisplayTabs.selectedTabId === 4)
                selectPanelTab(5)
            selectPanelTab(4)
            findChild(home, "announcementField").text = "Kirtan at six"
            selectPanelTab(1)
            compare(findChild(home, "searchField").text, "ਸਕ")
            selectPanelTab(4)
            compare(findChild(home, "announcementField").text, "")
            SearchState.setFieldText("")
            SearchState.searchFor("")
        }

        function test_walk_japji_by_the_down_key_and_resume_it_from_the_history() {
            if (!TestHelper.realDataAvailable)
                skip("the real data is not built")
            TestHelper.useRealData()
            tryVerify(() => DataFacade.banisLoaded, 60000)
            const home = createTemporaryObject(homeComponent, root)
            openCompositions(home)
            mouseClick(findChild(home, "baniTile"))
            tryCompare(SlideContent, "lineNo", 1)
            // Select the first line in the shabad pane, then walk down with its Down key.
            const lines = findChild(home, "shabadLines")
            tryVerify(() => lines.itemAtIndex(0) !== null)
            mouseClick(lines.itemAtIndex(0))
            tryVerify(() => findChild(home, "shabadKeys").activeFocus)
            for (let line = 2; line <= 4; ++line) {
                keyClick(Qt.Key_Down)
                tryCompare(SlideContent, "lineNo", line)
            }
            tryCompare(ReadingPosition, "selectedId", 4)
            DeskActions.showFixedSlide("Blank")
            const history = findChild(home, "historyView")
            tryVerify(() => history.itemAtIndex(0) !== null)
            mouseClick(history.itemAtIndex(0))
            tryCompare(SlideContent, "lineNo", 4)
            compare(ReadingPosition.selectedId, 4)
            compare(ReadingPosition.banisName, "japji")

            // Opened again from a tile, or Anand Sahib from the drawer, while the pane is
            // scrolled away: the selected first line comes back into view, and no line of the
            // composition before keeps a mark.
            const selectedRowShown = () => {
                const row = lines.itemAtIndex(ReadingPosition.selectedIndex)
                return row !== null && row.selected && row.y >= lines.contentY - 1
                        && row.y + row.height <= lines.contentY + lines.height + 1
            }
            const reopenings = [() => { openCompositions(home); mouseClick(findChild(home, "baniTile")) },
                                () => mouseClick(findChild(home, "fixedSlide"))]
            for (const reopen of reopenings) {
                lines.contentY = lines.contentHeight - lines.height
                SlideContent.setLineNo(0)
                reopen()
                tryCompare(SlideContent, "lineNo", 1)
                tryVerify(selectedRowShown, 3000, "the first line in view")
            }
            compare(ReadingPosition.banisName, "anandbhog")
            tryVerify(() => lines.itemAtIndex(3) !== null)
            verify(!lines.itemAtIndex(1).ticked && !lines.itemAtIndex(3).ticked, "Japji's marks left behind")
        }
    }
}
