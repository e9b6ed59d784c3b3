import QtQuick
import QtTest
import Tarvik

// The operator's own slides beside the fixed slides: added by typing (in Gurmukhi from the font
// encoding too), shown from the drawer and by Ctrl+5 on, listed in the keyboard help, edited,
// moved, removed and put back.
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
            waitForRendering(home)
            return editor
        }

        function save(home, typed) {
            TestHelper.sendText(root.Window.window, typed)
            waitForRendering(home)
            mouseClick(findChild(home, "saveOwnSlide"))
        }

        // The button named name on the editor's row of slide index.
        function rowButton(home, index, name) {
            const items = findChild(home, "ownSlideList").children
            const rows = []
            for (let i = 0; i < items.length; ++i)
                if (items[i].objectName === "ownSlideRow")
                    rows.push(items[i])
            return findChild(rows[index], name)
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

        function test_typed_in_gurmukhi() {
            const home = createTemporaryObject(homeComponent, root)
            openEditor(home)
            mouseClick(findChild(home, "ownSlideGurmukhiSwitch"))
            verify(SlideControls.gurbaniLang)
            TestHelper.sendText(root.Window.window, "siq hri")
            compare(findChild(home, "ownSlideField").text, "ਸਤਿ ਹਰi")
            mouseClick(findChild(home, "saveOwnSlide"))
            compare(OwnSlides.texts, ["ਸਤਿ ਹਰਿ"])
        }

        // Edited, moved and removed by clicks and by the keyboard; the removed slide comes back.
        function test_edit_move_remove_and_undo() {
            for (const text of ["A", "B", "C"])
                OwnSlides.add(text)
            const home = createTemporaryObject(homeComponent, root)
            openEditor(home)
            mouseClick(rowButton(home, 1, "editOwnSlide"))
            const field = findChild(home, "ownSlideField")
            compare(field.text, "B")
            field.selectAll()
            save(home, "Bee")
            compare(OwnSlides.texts, ["A", "Bee", "C"])

            waitForRendering(home)
            mouseClick(rowButton(home, 0, "moveOwnSlideDown"))
            compare(OwnSlides.texts, ["Bee", "A", "C"])
            rowButton(home, 2, "moveOwnSlideUp").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(OwnSlides.texts, ["Bee", "C", "A"])

            rowButton(home, 1, "removeOwnSlide").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(OwnSlides.texts, ["Bee", "A"])
            const undo = findChild(home, "undoRemoveOwnSlide")
            tryVerify(() => undo.visible)
            waitForRendering(home)
            mouseClick(undo)
            compare(OwnSlides.texts, ["Bee", "C", "A"])
            verify(!undo.visible)
        }
    }
}
