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
            slide = createTemporaryObject(slideComponent, root)
        }

        function test_three_states() {
            verify(!row("lineColumn").visible && !row("announcement").visible, "blank at start")
            SlideContent.setAnnouncementText("Langar is served")
            verify(row("announcement").visible)
            compare(row("announcement").horizontalAlignment, Text.AlignHCenter)
            show("3")
            SlideContent.setAnnouncementText("Langar is served")
            SlideLook.setTextAlignLeft(true)
            verify(row("announcement").visible && !row("lineColumn").visible)
            compare(row("announcement").horizontalAlignment, Text.AlignHCenter)
            SlideContent.setAnnouncementText("")
            verify(row("lineColumn").visible)
            compare(row("gurbaniRow").text, "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥")
            compare(row("gurbaniRow").horizontalAlignment, Text.AlignLeft)
            SlideLook.setTextAlignLeft(false)
            compare(row("gurbaniRow").horizontalAlignment, Text.AlignHCenter)
            SlideContent.clearLineNo()
            verify(!row("lineColumn").visible, "no line: blank")
        }

        function test_next_line_rule() {
            show("3")
            verify(row("nextLineRow").visible)
            compare(row("nextLineRow").text, "ਸਚੁ ਕਰਤਾ ਸੋ ਕਰੇ ॥")
            SlideContent.setNextLineVisible(false)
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
            Preferences.chooseLanguage(data.lang)
            compare(row("translationRow").text, data.text)
            tryCompare(findChild(single, "quickTranslation"), "text",
                       "By thinking, He cannot be reduced to thought.")
            Preferences.chooseLanguage("English")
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
            SlideLook.setTextAlignLeft(true)
            const single = createTemporaryObject(singleDisplayComponent, root)
            const gurbani = findChild(single, "quickGurbani")
            compare(gurbani.text, "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥")
            compare(gurbani.font.pixelSize, data.gurbani)
            compare(gurbani.horizontalAlignment, Text.AlignHCenter)
            compare(findChild(single, "quickTranslation").font.pixelSize, data.translation)
            verify(row("nextLineRow").visible)
            verify(!findChild(single, "quickNextLine").visible)
            SlideContent.setAnnouncementText("Langar is served")
            verify(!findChild(single, "quickLines").visible)
            compare(findChild(single, "quickAnnouncement").font.pixelSize, 25)
        }

        function test_hidden_rows_keep_the_gaps() {
            const top = name => row(name).mapToItem(slide, 0, 0).y
            show("3")
            waitForRendering(slide)
            const before = top("nextLineRow")
            SlideContent.setTranslationVisible(false)
            SlideContent.setPunjabiVisible(false)
            SlideContent.setRomanVisible(false)
            waitForRendering(slide)
            verify(!row("translationRow").visible)
            compare(top("nextLineRow") - top("gurbaniRow"), row("gurbaniRow").height + 3 * 40 + 35)
            verify(top("nextLineRow") < before)
            SlideContent.setTranslationVisible(true)
            SlideContent.setPunjabiVisible(true)
            SlideContent.setRomanVisible(true)
        }
    }

    Component {
        id: fitComponent

        SlideView {
            wide: true
        }
    }

    // Every row's text lies inside the slide, for the longest texts of the scripture at the
    // default and the largest sizes, in the pane and on 4:3 and 16:9 outputs.
    TestCase {
        name: "SlideFit"
        when: windowShown

        readonly property string longestGurbani: "ਇਸੁ ਹਰਿ ਧਨ ਕਾ ਕੋਈ ਸਰੀਕੁ ਨਾਹੀ ਕਿਸੈ ਕਾ ਖਤੁ ਨਾਹੀ ਕਿਸੈ ਕੈ ਸੀਵ ਬੰਨੈ ਰੋਲੁ ਨਾਹੀ ਜੇ ਕੋ ਹਰਿ ਧਨ ਕੀ ਬਖੀਲੀ ਕਰੇ ਤਿਸ ਕਾ ਮੁਹੁ ਹਰਿ ਚਹੁ ਕੁੰਡਾ ਵਿਚਿ ਕਾਲਾ ਕਰਾਇਆ ॥"
        readonly property string longestTranslation: "The devotees of the Lord plant the seed of the Lord's wealth in the ambrosial hours of the Amrit Vaylaa; they eat it, and spend it, but it is never exhausted. In this world and the next, the devotees are blessed with glorious greatness, the wealth of the Lord. ||3||"
        readonly property string longestTeeka: "ਹੇ ਨਾਨਕ! ਉਹ ਪ੍ਰਭੂ ਸਦਾ ਕਾਇਮ ਰਹਿਣ ਵਾਲਾ ਹੈ, ਉਸ ਦਾ ਦਰਬਾਰ ਸਦਾ-ਥਿਰ ਰਹਿਣ ਵਾਲਾ ਹੈ, ਉਸ ਦੇ ਨਾਮ ਵਿਚ ਜੁੜਿਆਂ ਉਸ ਦੀ ਪ੍ਰਾਪਤੀ ਹੁੰਦੀ ਹੈ।ੳ (ਭਾਵ, ਕਈ ਜੀਵ ਜੋਗ ਦੀ ਰਾਹੀਂ ਸੁਰਤ ਜੋੜਦੇ ਹਨ, ਕਈ ਵੇਦ ਪੁਰਾਨਾਂ ਦੇ ਪਾਠ ਕਰਦੇ ਹਨ, ਕੋਈ ਤਪ ਸਾਧਦੇ ਹਨ, ਕੋਈ ਭਜਨ ਗਾਉਂਦੇ ਹਨ, ਕੋਈ ਗਿਆਨ ਚਰਚਾ ਕਰਦੇ ਹਨ, ਕੋਈ ਉੱਚੀਆਂ ਅਕਲਾਂ ਦੁੜਾਂਦੇ ਹਨ, ਕੋਈ ਤੀਰਥਾਂ ਤੇ ਇਸ਼ਨਾਨ ਕਰ ਰਹੇ ਹਨ, ਕੋਈ ਪਾਤਸ਼ਾਹ ਬਣ ਕੇ ਹਕੂਮਤਾਂ ਕਰ ਰਹੇ ਹਨ, ਕੋਈ ਮੌਜਾਂ ਮਾਣ ਰਹੇ ਹਨ, ਕੋਈ ਵਧੀਆ ਖਾਣੇ ਖਾ ਰਹੇ ਹਨ, ਕੋਈ ਮਨੁੱਖ ਹਨ, ਕੋਈ ਦੇਵਤੇ, ਕੋਈ ਸਮਾਧੀਆਂ ਲਾ ਰਹੇ ਹਨ-ਸਾਰੇ ਜਗਤ ਦੇ ਜੀਅ-ਜੰਤ ਵਖੋ-ਵਖ ਆਹਰੇ ਲੱਗੇ ਹੋਏ ਹਨ। ਇਹ ਜੋ ਕੁਝ ਹੋ ਰਿਹਾ ਹੈ, ਪ੍ਰਭੂ ਦੇ ਹੁਕਮ ਵਿਚ ਹੋ ਰਿਹਾ ਹੈ, ਪਰ ਜੀਵਾਂ ਦੀ ਇਹ ਵਖੋ-ਵਖ ਕਿਸਮ ਦੀ ਰੁਚੀ ਉਹਨਾਂ ਦੇ ਆਪੋ ਆਪਣੇ ਕੀਤੇ ਕਰਮਾਂ ਅਨੁਸਾਰ ਹੈ, ਫਲ ਪ੍ਰਭੂ ਦੀ ਰਜ਼ਾ ਵਿਚ ਮਿਲ ਰਿਹਾ ਹੈ) ॥੨॥"
        readonly property string longestRoman: "eis har dhan kaa koee sareek naahee kisai kaa khat naahee kisai kai seev banai rol naahee je ko har dhan kee bakheelee kare tis kaa muhu har chahu kunddaa vich kaalaa karaaeaa |"
        readonly property string announcement400: "ਸਾਰੀ ਸੰਗਤ ਨੂੰ ਬੇਨਤੀ ਹੈ ਕਿ ਅੱਜ ਸ਼ਾਮ ਦੇ ਦੀਵਾਨ ਤੋਂ ਬਾਅਦ ਗੁਰੂ ਕਾ ਲੰਗਰ ਹੇਠਲੇ ਹਾਲ ਵਿੱਚ ਵਰਤਾਇਆ ਜਾਵੇਗਾ। ".repeat(5).slice(0, 400)

        function snapshot(kind, sizes) {
            return {
                "blank": false, "announcing": kind === "announcement", "showingLine": kind === "line",
                "announcement": announcement400, "gurbani": longestGurbani,
                "translation": longestTranslation, "english": longestTranslation,
                "punjabi": longestTeeka, "roman": longestRoman, "nextLine": longestGurbani,
                "translationVisible": true, "englishVisible": true, "punjabiVisible": true,
                "romanVisible": true, "nextLineVisible": true,
                "announcementSize": sizes[4], "gurbaniSize": sizes[0], "translationSize": sizes[1],
                "punjabiSize": sizes[2], "romanSize": sizes[3], "quickGurbaniSize": sizes[0],
                "quickTranslationSize": sizes[1], "quickPunjabiSize": sizes[2],
                "quickRomanSize": sizes[3], "alignLeft": false, "gurbaniColour": "#225398",
                "nextLineColour": "#99225398", "textColour": "black", "background": ""
            }
        }

        function test_every_row_inside_the_slide_data() {
            const boxes = [["pane 4:3", 560, 420, 1], ["pane 16:9", 640, 360, 1],
                           ["output 4:3", 1024, 768, 768 / 400], ["output 16:9", 1920, 1080, 1080 / 400]]
            const sizes = [["default", [24, 17, 17, 17, 25]], ["largest", [68, 36, 40, 44, 38]]]
            const cases = []
            for (const box of boxes)
                for (const size of sizes)
                    for (const kind of ["line", "announcement"])
                        cases.push({ "tag": [box[0], size[0], kind].join(", "), "width": box[1],
                                     "height": box[2], "scale": box[3], "sizes": size[1], "kind": kind })
            return cases
        }

        function test_every_row_inside_the_slide(data) {
            const view = createTemporaryObject(fitComponent, root, {
                "width": data.width, "height": data.height, "sizeScale": data.scale,
                "snapshot": snapshot(data.kind, data.sizes)
            })
            waitForRendering(view)
            const names = data.kind === "line"
                ? ["gurbaniRow", "translationRow", "punjabiRow", "romanRow", "nextLineRow"]
                : ["announcement"]
            verify(findChild(view, names[0]).visible, "the Gurbani line or the announcement shows")
            for (const name of names) {
                const text = findChild(view, name)
                if (!text.visible)
                    continue
                const box = text.mapToItem(view, 0, 0, text.width, text.height)
                const top = box.y + (text.height - text.contentHeight) / 2 * (name === "announcement")
                verify(top >= -0.5 && top + text.contentHeight <= view.height + 0.5,
                       name + " from " + top + " to " + (top + text.contentHeight) + " in " + view.height)
                verify(text.contentWidth <= text.width + 0.5, name + " is wider than the slide")
            }
            verify(view.fitFactor >= 1 / 3 - 0.001 && view.fitFactor <= 1)
        }

        function test_rows_that_fit_keep_their_sizes() {
            const brief = snapshot("line", [24, 17, 17, 17, 25])
            brief.gurbani = brief.nextLine = "ਸਭ ਕੀਮਤਿ ਮਿਲਿ ਕੀਮਤਿ ਪਾਈ ॥"
            brief.translation = brief.english = "All the appraisers met and made the appraisal."
            brief.punjabi = "ਤੇਰੇ ਬਰਾਬਰ ਦੀ ਕੋਈ ਹਸਤੀ ਲੱਭਣ ਦੀ ਕੋਸ਼ਿਸ਼ ਕੀਤੀ,"
            brief.roman = "sabh keemat mil keemat paaee |"
            const view = createTemporaryObject(fitComponent, root, {
                "width": 1920, "height": 1080, "sizeScale": 1080 / 400, "snapshot": brief
            })
            compare(view.fitFactor, 1)
            verify(!view.rowsLeftOut)
            compare(findChild(view, "gurbaniRow").font.pixelSize, Math.round(24 * 1080 / 400))
            compare(findChild(view, "romanRow").font.pixelSize, Math.round(17 * 1080 / 400))
        }
    }
}
