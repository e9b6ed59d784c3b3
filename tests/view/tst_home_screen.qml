import QtQuick
import QtTest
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
            CustombooksModel.setExpanded(false)
            NewbooksModel.setThemeOpen(false)
            CustombooksModel.settingExpanded(false)
            PageViewModel.clearHistory()
            tryVerify(() => VarselHandler.banisLoaded, 10000)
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
            verify(CustombooksModel.expanded)
            mouseClick(findChild(home, "ceremoniesButton"))
            verify(!CustombooksModel.expanded)
            verify(NewbooksModel.themeOpen)
            mouseClick(findChild(home, "gearButton"))
            verify(!NewbooksModel.themeOpen)
            verify(CustombooksModel.settingsOpen)
            mouseClick(findChild(home, "gearButton"))
            verify(!CustombooksModel.settingsOpen)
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
            tryCompare(Page3ViewProvider, "banisName", "japji")
            verify(!CustombooksModel.expanded)
            const list = openCompositions(home)
            let row = -1
            const banis = CommonList.AllBanis()
            for (let i = 0; i < banis.length; ++i)
                if (banis[i].id === 2) row = i
            list.positionViewAtIndex(row, 0)
            mouseClick(list.itemAtIndex(row))
            tryVerify(() => !CustombooksModel.expanded)
            compare(PageViewModel.historyList.length, 1)
            compare(PageViewModel.historyList[0].id, "b-2")
        }

        function test_floating_panel_toggles_the_side_bar() {
            const home = createTemporaryObject(homeComponent, root)
            const tabs = findChild(home, "workspaceTabs")
            mouseClick(tabs.itemAt(1))
            tryVerify(() => findChild(home, "displayToggle") !== null)
            mouseClick(findChild(home, "displayToggle"))
            verify(!NewbooksModel.sideBarVisible)
            verify(!findChild(home, "sideBar").visible)
            compare(findChild(home, "workspace").height, root.height)
            mouseClick(findChild(home, "displayToggle"))
            verify(NewbooksModel.sideBarVisible)
            compare(tabs.currentIndex, 1)
        }

        function test_japji_resumes_where_left_on_real_data() {
            if (!TestHelper.realDataAvailable)
                skip("the real data is not built")
            TestHelper.useRealData()
            tryVerify(() => VarselHandler.banisLoaded, 60000)
            const home = createTemporaryObject(homeComponent, root)
            openCompositions(home)
            mouseClick(findChild(home, "baniTile"))
            tryCompare(page2viewModel, "lineNo", 1)
            for (let step = 2; step <= 4; ++step) {
                // The shabad pane's Down key: the next line of the bani, remembered in the history.
                PageViewModel.setBaniHistoryLine("japji", String(step))
                page2viewModel.setLineNo(step)
            }
            DeskActions.showFixedSlide("Blank")
            const history = findChild(home, "historyView")
            tryVerify(() => history.itemAtIndex(0) !== null)
            mouseClick(history.itemAtIndex(0))
            tryCompare(page2viewModel, "lineNo", 4)
            compare(Page3ViewProvider.selectedId, 4)
            compare(Page3ViewProvider.banisName, "japji")
        }
    }
}
