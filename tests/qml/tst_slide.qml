import QtQuick
import QtTest
import Tarvik
import "LongestLines.js" as LongestLines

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

            SlidePane {}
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
            DataFacade.lineWithNext(id, "", list => lines = list)
            tryVerify(() => lines !== null, 5000)
            return lines
        }

        function show(id) {
            SlideContent.setAnnouncementText("")
            SlideContent.setLineNo(Number(id))
            SlideContent.slideLines = lookUp(id)
            SlideContent.setNextLineVisible(true)
        }

        function row(name) {
            return findChild(slide, name)
        }

        function init() {
            root.Window.window.width = 1280
            tryVerify(() => DataFacade.scriptureLoaded, 5000)
            SlideContent.setAnnouncementText("")
            SlideContent.clearLineNo()
            Preferences.chooseLanguage("English")
            SlideLook.setTextAlignLeft(false)
            SlideLook.setPlaceOnOutput(true)
            SlideLook.setPlaceInPane(false)
            SlideContent.setTranslationVisible(true)
            SlideContent.setPunjabiVisible(true)
            SlideContent.setRomanVisible(true)
            slide = createTemporaryObject(slideComponent, root)
        }

        function test_three_states() {
            verify(!row("gurbaniRow") && !row("announcement"), "blank at start")
            SlideContent.setAnnouncementText("Langar is served")
            verify(row("announcement").visible)
            compare(row("announcement").horizontalAlignment, Text.AlignHCenter)
            show("3")
            SlideContent.setAnnouncementText("Langar is served")
            SlideLook.setTextAlignLeft(true)
            verify(row("announcement").visible && !row("gurbaniRow"))
            compare(row("announcement").horizontalAlignment, Text.AlignHCenter)
            SlideContent.setAnnouncementText("")
            verify(row("gurbaniRow").visible)
            compare(row("gurbaniRow").wholeText, "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥")
            compare(row("gurbaniRow").horizontalAlignment, Text.AlignLeft)
            SlideLook.setTextAlignLeft(false)
            compare(row("gurbaniRow").horizontalAlignment, Text.AlignHCenter)
            SlideContent.clearLineNo()
            verify(!row("gurbaniRow"), "no line: blank")
        }

        function test_next_line_rule() {
            show("3")
            compare(row("nextLineRow").wholeText, "ਸਚੁ ਕਰਤਾ ਸੋ ਕਰੇ ॥")
            SlideContent.setNextLineVisible(false)
            verify(!row("nextLineRow"))
            SlideContent.setNextLineVisible(true)
            show("10")
            verify(!row("nextLineRow"), "the last line has no next line")
        }

        // The pane draws the hall's slide in the hall's shape, scaled: the same sizes in
        // proportion whatever the window's width.
        function test_pane_shows_the_hall_shape_data() {
            return [
                { tag: "narrow window", width: 1000 },
                { tag: "wide window", width: 1280 },
            ]
        }

        function test_pane_shows_the_hall_shape(data) {
            root.Window.window.width = data.width
            show("3")
            const box = row("slideBox")
            const layout = CurrentSlide.layout
            compare(box.width / box.height, layout.width / layout.height)
            verify(box.width <= slide.width + 0.5 && box.height <= slide.height + 0.5)
            const unit = box.height / layout.height
            const gurbani = layout.rows[0]
            compare(row("gurbaniRow").font.pixelSize, Math.round(gurbani.pixelSize * unit))
            compare(row("gurbaniRow").y, gurbani.top * unit)
        }

        // Every surface follows the language.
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

        function test_translation_language(data) {
            show("3")
            const single = createTemporaryObject(singleDisplayComponent, root)
            Preferences.chooseLanguage(data.lang)
            compare(row("translationRow").wholeText, data.text)
            tryCompare(findChild(single, "quickTranslation"), "wholeText", data.text)
            Preferences.chooseLanguage("English")
        }

        // The single display draws the same slide as the pane: the same rows, broken at the same
        // words, the next line and the alignment included.
        function test_single_display_draws_the_same_slide() {
            show("3")
            SlideLook.setTextAlignLeft(true)
            const single = createTemporaryObject(singleDisplayComponent, root)
            for (const [pane, quick] of [["gurbaniRow", "quickGurbani"],
                                         ["translationRow", "quickTranslation"],
                                         ["nextLineRow", "quickNextLine"]]) {
                compare(findChild(single, quick).text, row(pane).text)
                compare(findChild(single, quick).horizontalAlignment, Text.AlignLeft)
            }
            SlideContent.setAnnouncementText("Langar is served")
            verify(!findChild(single, "quickGurbani"))
            compare(findChild(single, "quickAnnouncement").text, row("announcement").text)
        }

        // The line's place: on the output (the single display) by default, not in the pane, at the
        // foot of the slide below the rows; the pane shows it when asked.
        function test_place_line() {
            show("3")
            const single = createTemporaryObject(singleDisplayComponent, root)
            const quickPlace = findChild(single, "quickPlace")
            tryCompare(quickPlace, "text", "Ang 1")
            verify(quickPlace.visible)
            const layout = CurrentSlide.layout
            const last = layout.rows[layout.rows.length - 1]
            verify(layout.place.top > last.top + last.lineHeight * last.lines.length)
            verify(!row("placeRow").visible)
            SlideLook.setPlaceInPane(true)
            verify(row("placeRow").visible)
            compare(row("placeRow").text, "Ang 1")
            SlideLook.setPlaceOnOutput(false)
            verify(!quickPlace.visible)
        }

        // A hidden row takes no space: the rows close up and the block stays centred.
        function test_hidden_rows_take_no_space() {
            const top = name => row(name).mapToItem(row("slideBox"), 0, 0).y
            // No place line: its band at the foot would shift the block's centre.
            SlideLook.setPlaceOnOutput(false)
            show("3")
            waitForRendering(slide)
            const before = top("nextLineRow")
            SlideContent.setTranslationVisible(false)
            SlideContent.setPunjabiVisible(false)
            SlideContent.setRomanVisible(false)
            waitForRendering(slide)
            verify(!row("translationRow"))
            const box = row("slideBox")
            const gurbani = row("gurbaniRow")
            const next = row("nextLineRow")
            verify(top("nextLineRow") - top("gurbaniRow") < gurbani.height * 2)
            verify(top("nextLineRow") !== before)
            const above = top("gurbaniRow")
            const below = box.height - top("nextLineRow") - next.height
            verify(Math.abs(above - below) <= 2, above + " above, " + below + " below")
            SlideContent.setTranslationVisible(true)
            SlideContent.setPunjabiVisible(true)
            SlideContent.setRomanVisible(true)
        }
    }

    Component {
        id: surfaceComponent

        SlideView {}
    }

    // The pane and the output draw the same rows broken at the same words, for the longest texts
    // of each source, on a 16:9 and a 4:3 hall, and each line as drawn is as wide as laid out.
    TestCase {
        name: "OneSlide"
        when: windowShown

        // The longest Gurbani line, translation, teeka and transliteration of each source.
        readonly property var longest: LongestLines.lines

        function fields(texts) {
            return {
                "kind": "line", "gurbani": texts.gurbani, "translation": texts.translation,
                "english": texts.translation, "punjabi": texts.punjabi, "roman": texts.roman,
                "nextLine": texts.gurbani, "translationVisible": true, "punjabiVisible": true,
                "romanVisible": true, "nextLineVisible": true,
                "gurbaniSize": SlideContent.gurbaniFontSize,
                "translationSize": SlideContent.translationFontSize,
                "punjabiSize": SlideContent.punjabiFontSize,
                "romanSize": SlideContent.romanFontSize
            }
        }

        // The rows a surface draws: name, lines as broken, and whether each lies in the box at
        // the size it was laid out at.
        function drawn(view) {
            const rows = []
            for (const name of ["gurbaniRow", "translationRow", "punjabiRow", "romanRow",
                                "nextLineRow"]) {
                const text = findChild(view, name)
                if (!text)
                    continue
                verify(text.fontInfo.pixelSize >= text.font.pixelSize * 0.95 - 1,
                       name + " drawn at " + text.fontInfo.pixelSize + " for " + text.font.pixelSize)
                verify(text.y >= 0 && text.y + text.contentHeight <= view.box.height + 1,
                       name + " outside the slide")
                rows.push(name + ": " + text.text)
            }
            return rows
        }

        function cleanup() {
            CurrentSlide.setHallAspect(16 / 9)
        }

        function test_pane_and_output_agree_data() {
            const halls = [["16:9", 16 / 9, 1920, 1080], ["4:3", 4 / 3, 1024, 768]]
            const cases = []
            for (const texts of longest)
                for (const hall of halls)
                    cases.push({ "tag": texts.source + ", " + hall[0], "texts": texts,
                                 "aspect": hall[1], "width": hall[2], "height": hall[3] })
            return cases
        }

        function test_pane_and_output_agree(data) {
            CurrentSlide.setHallAspect(data.aspect)
            const layout = CurrentSlide.layOutSlideOf(fields(data.texts))
            const pane = createTemporaryObject(surfaceComponent, root,
                                               { "width": 600, "height": 400, "layout": layout })
            const output = createTemporaryObject(surfaceComponent, root, {
                "width": data.width, "height": data.height, "layout": layout
            })
            compare(output.box.width, data.width)
            const paneRows = drawn(pane)
            compare(paneRows, drawn(output))
            verify(paneRows.length >= 1 && paneRows[0].startsWith("gurbaniRow"))
        }
    }
}
