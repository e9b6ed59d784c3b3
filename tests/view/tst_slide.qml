import QtQuick
import QtTest
import Tarvik

// The slide: announcement, line column or blank; rows, sizes, next line and translation language.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: slideComponent

        Item {
            width: 600
            height: 400

            Page2 {}
        }
    }

    Component {
        id: singleDisplayComponent

        Item {
            width: 600
            height: 400

            QuickTools {}
        }
    }

    TestCase {
        name: "Slide"
        when: windowShown

        property var slide: null

        function lookUp(id) {
            let lines = null
            VarselHandler.specificItem(id, "", list => lines = list)
            tryVerify(() => lines !== null, 5000)
            return lines
        }

        function show(id) {
            page2viewModel.setAnnouncementText("")
            page2viewModel.setLineNo(Number(id))
            page2viewModel.slideLines = lookUp(id)
            page2viewModel.setNextLineVisible(true)
        }

        function row(name) {
            return findChild(slide, name)
        }

        function init() {
            root.Window.window.width = 1280
            tryVerify(() => VarselHandler.scriptureLoaded, 5000)
            page2viewModel.setAnnouncementText("")
            page2viewModel.clearLineNo()
            DropdownModel.doselectedlang("English")
            MyModel.doTextalign(false)
            slide = createTemporaryObject(slideComponent, root)
        }

        function test_three_states() {
            verify(!row("lineColumn").visible && !row("announcement").visible, "blank at start")
            page2viewModel.setAnnouncementText("Langar is served")
            verify(row("announcement").visible)
            compare(row("announcement").horizontalAlignment, Text.AlignHCenter)
            show("3")
            page2viewModel.setAnnouncementText("Langar is served")
            MyModel.doTextalign(true)
            verify(row("announcement").visible && !row("lineColumn").visible)
            compare(row("announcement").horizontalAlignment, Text.AlignHCenter)
            page2viewModel.setAnnouncementText("")
            verify(row("lineColumn").visible)
            compare(row("gurbaniRow").text, "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥")
            compare(row("gurbaniRow").horizontalAlignment, Text.AlignLeft)
            MyModel.doTextalign(false)
            compare(row("gurbaniRow").horizontalAlignment, Text.AlignHCenter)
            page2viewModel.clearLineNo()
            verify(!row("lineColumn").visible, "no line: blank")
        }

        function test_next_line_rule() {
            show("3")
            verify(row("nextLineRow").visible)
            compare(row("nextLineRow").text, "ਸਚੁ ਕਰਤਾ ਸੋ ਕਰੇ ॥")
            page2viewModel.setNextLineVisible(false)
            verify(!row("nextLineRow").visible)
            show("10")
            verify(!row("nextLineRow").visible, "the last line has no next line")
        }

        function test_sizes_by_window_width_data() {
            return [
                { tag: "1000", width: 1000, gurbani: 12, translation: 10 },
                { tag: "1001", width: 1001, gurbani: 24, translation: 17 },
            ]
        }

        function test_sizes_by_window_width(data) {
            root.Window.window.width = data.width
            show("3")
            compare(row("gurbaniRow").font.pixelSize, data.gurbani)
            compare(row("translationRow").font.pixelSize, data.translation)
            compare(row("nextLineRow").font.pixelSize, data.gurbani)
        }

        // The fixture holds English and, on line 3, Spanish translations only.
        function test_translation_language_data() {
            const english = "By thinking, He cannot be reduced to thought."
            const spanish = "Pensando, Él no puede ser reducido a un pensamiento."
            return [
                { tag: "english", lang: "English", text: english },
                { tag: "spanish", lang: "Spanish", text: spanish },
                { tag: "french, not in the data: English stays", lang: "French", text: english },
                { tag: "unknown", lang: "Hindi", text: english },
            ]
        }

        // The slide pane follows the language; the single display always shows English.
        function test_translation_language(data) {
            show("3")
            const single = createTemporaryObject(singleDisplayComponent, root)
            DropdownModel.doselectedlang(data.lang)
            compare(row("translationRow").text, data.text)
            tryCompare(findChild(single, "quickTranslation"), "text",
                       "By thinking, He cannot be reduced to thought.")
            DropdownModel.doselectedlang("English")
        }

        // The single display's own look: its sizes, rows centred whatever the alignment, never
        // the next line, and announcements at one size whatever the width.
        function test_single_display_data() {
            return [
                { tag: "1000", width: 1000, gurbani: 12, translation: 15 },
                { tag: "1001", width: 1001, gurbani: 38, translation: 22 },
            ]
        }

        function test_single_display(data) {
            root.Window.window.width = data.width
            show("3")
            MyModel.doTextalign(true)
            const single = createTemporaryObject(singleDisplayComponent, root)
            const gurbani = findChild(single, "quickGurbani")
            compare(gurbani.text, "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥")
            compare(gurbani.font.pixelSize, data.gurbani)
            compare(gurbani.horizontalAlignment, Text.AlignHCenter)
            compare(findChild(single, "quickTranslation").font.pixelSize, data.translation)
            verify(row("nextLineRow").visible)
            verify(!findChild(single, "quickNextLine").visible)
            page2viewModel.setAnnouncementText("Langar is served")
            verify(!findChild(single, "quickLines").visible)
            compare(findChild(single, "quickAnnouncement").font.pixelSize, 25)
        }

        function test_hidden_rows_keep_the_gaps() {
            const top = name => row(name).mapToItem(slide, 0, 0).y
            show("3")
            waitForRendering(slide)
            const before = top("nextLineRow")
            page2viewModel.setTranslationVisible(false)
            page2viewModel.setpunjabiVisible(false)
            page2viewModel.setromanVisible(false)
            waitForRendering(slide)
            verify(!row("translationRow").visible)
            compare(top("nextLineRow") - top("gurbaniRow"), row("gurbaniRow").height + 3 * 40 + 35)
            verify(top("nextLineRow") < before)
            page2viewModel.setTranslationVisible(true)
            page2viewModel.setpunjabiVisible(true)
            page2viewModel.setromanVisible(true)
        }
    }
}
