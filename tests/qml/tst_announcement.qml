import QtQuick
import QtTest
import Tarvik

// The announcement block: the "Announcement in Gurmukhi" switch and typing an announcement in
// the scripture's font encoding, on the slide control pane and on the single display.
Item {
    id: root

    width: 1280
    height: 800

    QtObject {
        id: typedAnnouncement

        property string text
    }

    Component {
        id: insertComponent

        InsertView {
            width: 400
            height: 400
            announcement: typedAnnouncement
        }
    }

    TestCase {
        name: "Announcement"
        when: windowShown

        function init() {
            typedAnnouncement.text = ""
            SlideControls.setGurbaniLang(false)
            SingleDisplayTabs.setGurbaniLang(false)
            SlideContent.setAnnouncementText("")
        }

        function createView(singleDisplay) {
            const view = createTemporaryObject(insertComponent, root, { singleDisplay: singleDisplay })
            verify(view)
            waitForRendering(view)
            return view
        }

        function typeInto(view, text) {
            mouseClick(findChild(view, "announcementField"))
            TestHelper.sendText(root.Window.window, text)
        }

        function gurmukhiSwitch(view) {
            return findChild(view, "gurmukhiSwitch")
        }

        function addAnnouncement(view) {
            mouseClick(findChild(view, "addAnnouncement"))
        }

        // The switch moves while the field holds text, either way, on both panes.
        function test_switch_moves_with_text_in_the_field_data() {
            return [
                { tag: "slide control pane", singleDisplay: false },
                { tag: "single display", singleDisplay: true },
            ]
        }

        function test_switch_moves_with_text_in_the_field(data) {
            const model = data.singleDisplay ? SingleDisplayTabs : SlideControls
            const view = createView(data.singleDisplay)
            typeInto(view, "Hall")
            mouseClick(gurmukhiSwitch(view))
            verify(model.gurbaniLang)
            verify(gurmukhiSwitch(view).checked)
            mouseClick(gurmukhiSwitch(view))
            verify(!model.gurbaniLang)
            verify(!gurmukhiSwitch(view).checked)
            compare(findChild(view, "announcementField").text, "Hall")
        }

        // Typed after the switch is turned on, the keys of the font encoding read as Gurmukhi in
        // the field and on the slide; what was typed before stays as it was.
        function test_typed_gurmukhi_announcement() {
            const view = createView(false)
            typeInto(view, "Hall:")
            mouseClick(gurmukhiSwitch(view))
            typeInto(view, " lMgr dw pRbMD hyTly hwl ivc hY jI")
            const expected = "Hall: ਲੰਗਰ ਦਾ ਪ੍ਰਬੰਧ ਹੇਠਲੇ ਹਾਲ ਵਿਚ ਹੈ ਜੀ"
            compare(findChild(view, "announcementField").text, expected)
            addAnnouncement(view)
            compare(SlideContent.announcementText, expected)
        }

        // A sihari typed last waits for its letter in the field, and is placed on the slide.
        function test_sihari_typed_last_is_placed_on_the_slide() {
            const view = createView(false)
            mouseClick(gurmukhiSwitch(view))
            typeInto(view, "siq hri")
            compare(findChild(view, "announcementField").text, "ਸਤਿ ਹਰi")
            addAnnouncement(view)
            compare(SlideContent.announcementText, "ਸਤਿ ਹਰਿ")
        }

        function test_single_display_keeps_the_text_as_typed() {
            const view = createView(true)
            mouseClick(gurmukhiSwitch(view))
            typeInto(view, "lMgr")
            compare(findChild(view, "announcementField").text, "lMgr")
            addAnnouncement(view)
            compare(SlideContent.announcementText, "lMgr")
        }
    }
}
