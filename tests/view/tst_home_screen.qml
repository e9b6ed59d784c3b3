import QtQuick
import QtTest
import Tarvik

// The home screen's frame: side bar, workspace tabs and the three overlays.
Item {
    id: root

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    TestCase {
        name: "HomeScreen"
        when: windowShown

        function test_frame() {
            const home = createTemporaryObject(homeComponent, root)
            verify(home)
            const sideBar = findChild(home, "sideBar")
            verify(sideBar)
            compare(sideBar.width, 100)
        }
    }
}
