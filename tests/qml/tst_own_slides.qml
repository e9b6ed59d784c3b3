import QtQuick
import QtTest
import Tarvik

// The operator's own slides beside the fixed slides: added by typing, shown from the drawer and
// by Ctrl+5 on, and listed in the keyboard help.
Item {
    id: root

    readonly property string mataJi: "ਧੰਨ ਧੰਨ ਮਾਤਾ ਸਾਹਿਬ ਕੌਰ ਜੀ"

    width: 1280
    height: 800

    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    TestCase {
        name: "OwnSlides"
        when: windowShown

        function init() {
            while (OwnSlides.texts.length > 0)
                OwnSlides.remove(0)
            SlideControls.setGurbaniLang(false)
            DeskActions.showFixedSlide("Blank")
            if (!SlideControls.expanded)
                PaneActions.toggleDrawer()
        }

        function openEditor(home) {
            mouseClick(findChild(home, "editOwnSlides"))
            const editor = findChild(home, "ownSlidesEditor")
            tryVerify(() => editor.opened)
            tryVerify(() => findChild(home, "ownSlideField").activeFocus)
            return editor
        }

        function save(home, typed) {
            TestHelper.sendText(root.Window.window, typed)
            mouseClick(findChild(home, "saveOwnSlide"))
        }

        function shown(text) {
            return CurrentSlide.snapshot.announcing && CurrentSlide.snapshot.announcement === text
        }

        function test_added_slide_shows_from_the_drawer_and_by_its_key() {
            const home = createTemporaryObject(homeComponent, root)
            const editor = openEditor(home)
            save(home, root.mataJi)
            compare(OwnSlides.texts, [root.mataJi])
            compare(findChild(home, "ownSlideField").text, "", "the field is ready for the next")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !editor.visible)

            const button = findChild(home, "ownSlide")
            tryVerify(() => button.visible)
            compare(button.Accessible.name, root.mataJi)
            mouseClick(button)
            tryVerify(() => shown(root.mataJi), 2000, "the drawer's button shows it")

            DeskActions.showFixedSlide("Blank")
            tryVerify(() => CurrentSlide.snapshot.blank)
            keyClick("5", Qt.ControlModifier)
            tryVerify(() => shown(root.mataJi), 2000, "Ctrl+5 shows it")
            const help = findChild(home, "lineKeys").shortcuts
            compare(help.filter(row => row.keys === "Ctrl+5").map(row => row.does),
                    ["Own slide 1: " + root.mataJi])
            compare(help.filter(row => row.keys === "Ctrl+6").length, 0, "only the slides there are")
            DeskActions.showFixedSlide("Blank")
            keyClick("6", Qt.ControlModifier)
            wait(0)
            verify(CurrentSlide.snapshot.blank, "Ctrl+6 without a sixth slide shows nothing")
        }
    }
}
