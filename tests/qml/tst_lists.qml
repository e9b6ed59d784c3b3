import QtQuick
import QtTest
import Tarvik

// The prepared lists' tab: an item opens as the same entry's history row does, and PageDown on
// a composition's last line offers the list's next item, which a second PageDown or Enter opens.
Item {
    id: root

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    TestCase {
        name: "Lists"
        when: windowShown

        readonly property var japji: ({ "id": 2, "token": "japji", "nameUni": "ਜਪੁਜੀ ਸਾਹਿਬ" })

        function init() {
            tryVerify(() => DataFacade.banisLoaded, 10000)
            while (PreparedLists.names.length > 0)
                PreparedLists.deleteList()
            SearchState.clearHistory()
            Workspace.setWorkspaceTab(0)
            SlideContent.clearLineNo()
            ReadingPosition.setBanisName("")
        }

        function lineOfAng(ang, id) {
            let lines = null
            DataFacade.linesOfAng(ang, found => lines = found)
            tryVerify(() => lines !== null, 5000)
            return lines.find(line => line.id === id)
        }

        function showNav(home, index, listName) {
            SlideControls.selectNavItem(index)
            waitForRendering(home)
            const list = findChild(home, listName)
            verify(list, listName)
            tryVerify(() => list.itemAtIndex(0) !== null, 2000)
            return list
        }

        function readingState() {
            return [SlideContent.lineNo, ReadingPosition.selectedAng, ReadingPosition.selectedId,
                    ReadingPosition.banisName]
        }

        function test_an_item_opens_as_its_history_row_does() {
            const line = lineOfAng("10", "8")
            SearchState.addToHistory(line)
            ListActions.addLine(line)
            ListActions.addComposition(japji)
            const home = createTemporaryObject(homeComponent, root)

            mouseClick(showNav(home, 0, "historyView").itemAtIndex(0))
            tryCompare(SlideContent, "lineNo", 8, 5000)
            const byHistory = readingState()

            ListActions.openItem(1)
            tryCompare(ReadingPosition, "banisName", "japji", 5000)
            const items = showNav(home, 3, "listItems")
            compare(items.itemAtIndex(0).Accessible.name, "ਸਕਲ ਕਲਾ ਕਰਿ ਥਾਪਿਆ ॥ · Ang 10")
            compare(items.itemAtIndex(1).Accessible.name, "Open: ਜਪੁਜੀ ਸਾਹਿਬ")
            mouseClick(items.itemAtIndex(0))
            tryCompare(ReadingPosition, "banisName", "", 5000)
            tryCompare(SlideContent, "lineNo", 8, 5000)
            compare(readingState(), byHistory)
            compare(PreparedLists.currentItem, 0)
        }

        function test_page_down_at_the_end_offers_then_opens_the_next_item_data() {
            return [{ "tag": "PageDown again", "key": Qt.Key_PageDown },
                    { "tag": "Enter", "key": Qt.Key_Return }]
        }

        function test_page_down_at_the_end_offers_then_opens_the_next_item(data) {
            ListActions.addComposition(japji)
            ListActions.addLine(lineOfAng("10", "8"))
            const home = createTemporaryObject(homeComponent, root)
            const items = showNav(home, 3, "listItems")
            mouseClick(items.itemAtIndex(0))
            tryCompare(ReadingPosition, "banisName", "japji", 5000)
            findChild(home, "shabadKeys").forceActiveFocus()
            const last = ReadingPosition.shabadLines.length - 1

            keyClick(Qt.Key_PageDown)
            compare(ListActions.offer, "", "not on the last line: no offer")
            keyClick(Qt.Key_End)
            tryCompare(ReadingPosition, "selectedIndex", last, 5000)
            const slideBefore = SlideContent.lineNo

            keyClick(Qt.Key_PageDown)
            compare(ListActions.offer, "Next in list: ਸਕਲ ਕਲਾ ਕਰਿ ਥਾਪਿਆ ॥ · Ang 10")
            const offer = findChild(home, "listOffer")
            tryVerify(() => offer.visible, 2000)
            compare(offer.Accessible.name, ListActions.offer)
            wait(50)
            compare(ReadingPosition.banisName, "japji", "the offer alone moves nothing")
            compare(SlideContent.lineNo, slideBefore, "the offer alone moves nothing")

            keyClick(Qt.Key_Up)
            tryCompare(ListActions, "offer", "", 2000, "a step withdraws the offer")
            keyClick(Qt.Key_End)
            tryCompare(ReadingPosition, "selectedIndex", last, 5000)
            keyClick(Qt.Key_PageDown)
            tryVerify(() => offer.visible, 2000)

            keyClick(data.key)
            tryCompare(ReadingPosition, "banisName", "", 5000)
            tryCompare(SlideContent, "lineNo", 8, 5000)
            compare(ReadingPosition.selectedAng, 10)
            compare(PreparedLists.currentItem, 1)
            tryVerify(() => !offer.visible, 2000)
        }
    }
}
