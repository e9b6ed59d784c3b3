import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Tarvik

// The settings overlay driven by real clicks, on the shared models and a temporary documents
// folder.
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: overlayComponent

        SettingLayout {}
    }

    TestCase {
        id: test

        name: "Settings"
        when: windowShown

        property var overlay: null

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findByName(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function findAll(item, predicate, found) {
            if (predicate(item))
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found)
            return found
        }

        function accessible(name) {
            const items = findAll(overlay, item => item.Accessible.name === name && item.visible, [])
            verify(items.length > 0, "no visible item named " + name)
            return items[0]
        }

        // Clicks an item, first scrolling the right column so that it is on screen; the pause
        // keeps two clicks on one control from merging into a double click.
        function click(item) {
            wait(Qt.styleHints.mouseDoubleClickInterval + 1)
            const column = findByName(overlay, "rightColumn")
            const place = item.mapToItem(column, 0, 0)
            if (place.x >= 0 && place.y + item.height > column.height) {
                column.contentY = Math.min(column.contentY + place.y + item.height - column.height + 20,
                                           column.contentHeight - column.height)
            }
            mouseClick(item)
        }

        // Scrolls the list of sections down until item is on screen.
        function scrollSectionsTo(item) {
            for (let list = item.parent; list; list = list.parent) {
                if (list.contentY === undefined)
                    continue
                const below = item.mapToItem(list, 0, 0).y + item.height - list.height
                if (below > 0) {
                    // As the operator's own scroll: the list no longer holds a chosen section.
                    if (list.movementStarted)
                        list.movementStarted()
                    list.contentY += below + 20
                }
                return
            }
        }

        function tab(title) {
            return findAll(overlay, item => item.Accessible.role === Accessible.PageTab
                           && item.Accessible.name === title, [])[0]
        }

        // Chooses a section by its tab and waits until the list has scrolled to it.
        function showSection(title) {
            click(tab(title))
            tryVerify(() => tab(title).color === Qt.color("#F0EFEF"))
            tryVerify(() => !overlay.sectionScrolling, 3000)
        }

        function sliderOf(name) {
            return accessible(name + " font size")
        }

        // Moves a slider to a position as a drag on it would, then reports the move.
        function moveSlider(slider, position) {
            slider.value = position
            slider.moved()
        }

        function clickSwitch(label) {
            const items = findAll(overlay, item => item instanceof Switch
                                  && item.Accessible.name === label && item.visible, [])
            compare(items.length, 1, label)
            scrollSectionsTo(items[0])
            click(items[0])
            return items[0]
        }

        function init() {
            Preferences.selectSettingsSection(0)
            overlay = createTemporaryObject(overlayComponent, root)
            verify(overlay)
        }

        function test_slider_formula_data() {
            const rows = [["Bani", 15, () => SlideContent.gurbaniFontSize],
                          ["Translation", 12, () => SlideContent.translationFontSize],
                          ["Transliteration", 13, () => SlideContent.romanFontSize],
                          ["Punjabi Teeka", 13, () => SlideContent.punjabiFontSize],
                          ["Announcements", 18, () => SlideContent.announcementFontSize]]
            const cases = []
            for (const row of rows)
                for (const [position, shown] of [[0, "0"], [9.99, "9"], [20, "20"]])
                    cases.push({ tag: row[0] + " " + position, label: row[0], offset: row[1],
                                 size: row[2], position: position, shown: shown })
            return cases
        }

        function test_slider_formula(data) {
            moveSlider(sliderOf(data.label), data.position)
            compare(data.size(), data.position + data.offset)
            compare(accessible(data.label + " size " + data.shown).text, data.shown)
        }

        function test_slider_overrides_quick_tools_size() {
            for (let press = 0; press < 3; ++press)
                SlideContent.increaseGurbani()
            const quick = SlideContent.quickGurbaniFontSize
            moveSlider(sliderOf("Bani"), 13)
            compare(SlideContent.gurbaniFontSize, 28)
            compare(SlideContent.quickGurbaniFontSize, quick)
            // The preview draws the slide's size as laid out for the hall, scaled to the preview.
            const preview = findByName(overlay, "previewBox")
            const layout = CurrentSlide.sampleLayout
            compare(findByName(overlay, "previewGurbani").font.pixelSize,
                    Math.round(layout.rows[0].pixelSize * preview.height / layout.height))
            verify(Math.abs(layout.rows[0].pixelSize
                            - 28 * layout.factor * layout.height / 400) <= 1)
        }

        function test_section_tabs() {
            const list = findByName(overlay, "sectionList")
            click(tab("App Settings"))
            tryCompare(tab("App Settings"), "color", Qt.color("#F0EFEF"))
            compare(tab("Slide Layout").color, Qt.color("#CFD1D4"))
            verify(Preferences.settingsSectionList[2].value)
            const topSection = () => list.indexAt(list.width / 2, list.contentY + 5)
            tryVerify(() => !overlay.sectionScrolling && topSection() === 2, 3000)
            const settled = list.contentY
            click(tab("App Settings"))
            compare(list.contentY, settled)
            click(tab("Slide Layout"))
            tryCompare(list, "contentY", 0, 3000)
        }

        // The overlay made anew shows the section of the highlighted tab, and a click on the
        // highlighted tab brings its section back after the list was scrolled by hand.
        function test_reopened_overlay_shows_the_highlighted_section() {
            let list = findByName(overlay, "sectionList")
            const topSection = () => list.indexAt(list.width / 2, list.contentY + 5)
            click(tab("App Settings"))
            tryVerify(() => !overlay.sectionScrolling && topSection() === 2, 3000)
            overlay.destroy()
            overlay = createTemporaryObject(overlayComponent, root)
            list = findByName(overlay, "sectionList")
            verify(Preferences.settingsSectionList[2].value)
            tryVerify(() => topSection() === 2, 3000, "the App Settings section is shown")
            list.contentY = 0
            click(tab("App Settings"))
            tryVerify(() => topSection() === 2 && !overlay.sectionScrolling, 3000)
        }

        function test_left_align_moves_preview_rows() {
            clickSwitch("Left-Align")
            verify(SlideLook.textAlignLeft)
            verify(SlideLook.textAlignLeft)
            compare(findByName(overlay, "previewGurbani").horizontalAlignment, Text.AlignLeft)
            compare(findByName(overlay, "previewRoman").horizontalAlignment, Text.AlignLeft)
            clickSwitch("Left-Align")
            verify(!SlideLook.textAlignLeft)
            compare(findByName(overlay, "previewGurbani").horizontalAlignment, Text.AlignHCenter)
        }

        function test_next_line_in_preview() {
            verify(!findByName(overlay, "previewNextLine"))
            clickSwitch("NextLine")
            verify(SlideContent.nextLineVisible)
            tryVerify(() => findByName(overlay, "previewNextLine") !== null)
            clickSwitch("NextLine")
        }

        function test_language_choice_and_fallback() {
            const translation = () => findByName(overlay, "previewTranslation").wholeText
            compare(translation(), "Whatever devotees asks from their Master, He blesses them with that very thing.")
            showSection("Bani & Languages")
            const box = accessible("Translation Language: English")
            compare(box.displayText, "English")
            Preferences.chooseLanguage("Spanish")
            compare(translation(), "Cualquier cosa que los devotos le pidan a su Maestro, Él los bendice con eso mismo.")
            Preferences.chooseLanguage("Klingon")
            compare(translation(), "Whatever devotees asks from their Master, He blesses them with that very thing.")
            Preferences.chooseLanguage("English")
        }

        function test_dropdown_choice_by_click() {
            showSection("Bani & Languages")
            const box = accessible("Transliteraion Language: English")
            click(box)
            tryVerify(() => box.popup.opened)
            const choice = findAll(box.popup.contentItem, item => item.text === "Devnagari", [])[0]
            click(choice)
            compare(Preferences.chosenTransliteration, "Devnagari")
            compare(box.displayText, "Devnagari")
            tryVerify(() => !box.popup.visible)
        }

        // The fixture has English and Spanish translations: the other languages are marked, and
        // picking one keeps the choice.
        function test_translation_entries_by_click_data() {
            return [
                { tag: "Spanish", entry: "Spanish", chosen: "Spanish" },
                { tag: "French, not in the data", entry: "French (not in the data)", chosen: "English" },
            ]
        }

        function test_translation_entries_by_click(data) {
            showSection("Bani & Languages")
            Preferences.chooseLanguage("English")
            const box = accessible("Translation Language: English")
            click(box)
            tryVerify(() => box.popup.opened)
            const entry = findAll(box.popup.contentItem, item => item.text === data.entry, [])[0]
            verify(entry, data.entry)
            click(entry)
            tryVerify(() => !box.popup.visible)
            compare(Preferences.chosenLanguage, data.chosen)
            compare(box.displayText, data.chosen)
            compare(box.currentIndex, Preferences.languageList.indexOf(data.chosen))
            Preferences.chooseLanguage("English")
        }

        function test_vishraam_panel() {
            clickSwitch("Show Vishraams")
            compare(Preferences.vishraamPanelHeight, 170)
            compare(accessible("Vishraams").height, 170)
            accessible("Vishraam Options: Colored Word")
            Preferences.chooseVishraamOption("Gradient BackGround")
            accessible("Vishraam Options: Gradient BackGround")
            clickSwitch("Show Vishraams")
            compare(accessible("Vishraams").height, 50)
            verify(!Preferences.vishraamsShown)
            compare(Preferences.chosenVishraamOption, "Gradient BackGround")
        }

        function test_auto_play_panel() {
            clickSwitch("Auto Play")
            compare(Preferences.autoPlayPanelHeight, overlay.Window.height / 6)
            const delay = accessible("Auto play delay")
            moveSlider(delay, 12.7)
            compare(Preferences.autoPlayDelay, 12.7)
            compare(findByName(overlay, "delayValue").text, "12")
            clickSwitch("Auto Play")
            compare(Preferences.autoPlayPanelHeight, 50)
            compare(Preferences.autoPlayDelay, 12.7)
        }

        // "Quick Tools" and "Shortcut Tray" read on while what they name shows, and set it.
        function test_acting_switches_data() {
            return [
                { tag: "Quick Tools", shown: () => SlideLook.quickToolsShown },
                { tag: "Shortcut Tray", shown: () => SingleDisplayTabs.display },
            ]
        }

        function test_acting_switches(data) {
            showSection("App Settings")
            const sideBar = Workspace.sideBarVisible
            verify(data.shown(), "shown at start")
            for (const on of [false, true]) {
                const toggle = clickSwitch(data.tag)
                compare(data.shown(), on)
                compare(toggle.checked, on)
                compare(toggle.Accessible.checked, on)
                compare(Workspace.sideBarVisible, sideBar)
            }
            showSection("Slide Layout")
        }

        // The data holds one length of each composition: the line says so and offers no choice.
        function test_bani_length_is_the_datas() {
            showSection("Bani & Languages")
            const line = accessible("Bani Length: as in the data")
            compare(line.Accessible.role, Accessible.StaticText)
            verify(line.activeFocusOnTab)
            compare(findByName(line, "baniLengthValue").text, "as in the data")
            compare(findAll(line, item => item instanceof ComboBox, []).length, 0)
            compare(findAll(overlay, item => item instanceof ComboBox
                            && item.Accessible.name.startsWith("Bani Length"), []).length, 0)
        }

        // The browser output's switch serves the slide on this computer and says where; no code
        // shows while other devices are not allowed.
        function test_browser_output_switch() {
            showSection("App Settings")
            const state = findByName(overlay, "browserState")
            scrollSectionsTo(state)
            clickSwitch("Browser output")
            verify(BrowserOutput.running)
            verify(state.text.startsWith("Browser output at http://127.0.0.1:"), state.text)
            verify(!findByName(overlay, "browserCode").visible)
            clickSwitch("Browser output")
            verify(!BrowserOutput.running)
            compare(state.text, "Browser output off")
            showSection("Slide Layout")
        }

        // Control from other devices runs the server with its own eight-digit code and the
        // controller's addresses; off again, the server stops with it.
        function test_control_switch_shows_its_own_code() {
            showSection("App Settings")
            scrollSectionsTo(findByName(overlay, "browserControl"))
            clickSwitch("Allow control from other devices")
            verify(BrowserOutput.running)
            const code = findByName(overlay, "controlCode")
            tryVerify(() => code.visible)
            verify(/^Control code: [0-9]{8}$/.test(code.text), code.text)
            for (const address of BrowserOutput.controlAddresses)
                verify(/\/control\?code=[0-9]{8}$/.test(address), address)
            verify(!findByName(overlay, "browserCode").visible, "the viewing code stays hidden")
            clickSwitch("Allow control from other devices")
            verify(!BrowserOutput.running)
            showSection("Slide Layout")
        }

        // "Reset to defaults" asks first: "Cancel" keeps everything, "Reset" brings every kept
        // setting back to its default and empties the history.
        function test_reset_waits_for_confirmation() {
            showSection("App Settings")
            Preferences.chooseTransliteration("Devnagari")
            SlideContent.setNextLineVisible(true)
            SearchState.addToHistory(SearchState.makeBaniEntry(2, "ਜਪੁਜੀ ਸਾਹਿਬ", "japji"))
            const popup = findChild(overlay, "resetConfirm")
            const answer = name => {
                const reset = findByName(overlay, "resetSettings")
                // The last line of the last section.
                scrollSectionsTo(reset)
                click(reset)
                tryVerify(() => popup.opened, 2000)
                const button = findAll(popup.contentItem, item => item.Accessible.name === name
                                       && item.visible, [])[0]
                verify(button, name)
                wait(Qt.styleHints.mouseDoubleClickInterval + 1)
                mouseClick(button)
                tryVerify(() => !popup.visible, 2000)
            }
            answer("Cancel")
            compare(Preferences.chosenTransliteration, "Devnagari")
            compare(SearchState.historyList.length, 1)
            answer("Reset")
            compare(Preferences.chosenTransliteration, null)
            verify(!SlideContent.nextLineVisible)
            compare(SearchState.historyList.length, 0)
            showSection("Slide Layout")
        }

        function test_close_button() {
            Overlays.setSettingsOpen(true)
            click(findByName(overlay, "closeSettings"))
            verify(!Overlays.settingsOpen)
        }

        function customTiles() {
            return findAll(overlay, item => item.Accessible.name.startsWith("Custom background"), [])
        }

        function refreshAndWait(count) {
            BackgroundImages.refreshFileList()
            tryVerify(() => customTiles().length === count, 5000)
        }

        // "New Image" as the dialog would report it: copies the file, then refreshes.
        function addFixture(name, count) {
            SettingsActions.addImage(Qt.resolvedUrl("fixture/images/" + name))
            tryVerify(() => customTiles().length === count, 5000)
        }

        // Answers the confirmation that a delete icon opens with its "Delete" or "Cancel" button.
        function answerDeletion(answer) {
            const popup = findChild(overlay, "deleteConfirm")
            tryVerify(() => popup.opened, 2000)
            const named = name => findAll(popup.contentItem, item => item.Accessible.name === name
                                          && item.visible, [])
            compare(named("Delete “" + BackgroundImages.pendingDelete.split("/").pop() + "”?").length, 1)
            compare(named("Cancel").length, 1)
            const button = named(answer)[0]
            verify(button, answer)
            wait(Qt.styleHints.mouseDoubleClickInterval + 1)
            mouseClick(button)
            tryVerify(() => !popup.visible, 2000)
        }

        function test_user_images() {
            addFixture("photo.jpg", 1)
            TestHelper.writeText("notes.png", "not a picture\n")
            refreshAndWait(2)
            const tiles = customTiles()
            for (const tile of tiles)
                verify(tile.path.startsWith(TestHelper.documentsDir + "/") && tile.path.endsWith(".png"))
            const photo = tiles.find(tile => SettingsActions.isImage(tile.path))
            const notes = tiles.find(tile => !SettingsActions.isImage(tile.path))
            verify(photo && notes)
            tryVerify(() => photo.showsImage, 5000)
            verify(!findByName(photo, "notAnImage").visible)
            verify(!notes.showsImage)
            verify(findByName(notes, "notAnImage").visible)
            const photoPath = photo.path
            click(findByName(notes, "deleteImage"))
            answerDeletion("Delete")
            tryVerify(() => customTiles().length === 1, 5000)
            Overlays.setSettingsOpen(true)
            click(customTiles()[0])
            compare(SlideLook.backgroundImage, photoPath)
            verify(!Overlays.settingsOpen)
            click(findByName(customTiles()[0], "deleteImage"))
            answerDeletion("Delete")
            tryVerify(() => customTiles().length === 0, 5000)
            SlideLook.setBackgroundImage("assets/images/white.jpg")
        }

        function test_deletion_waits_for_confirmation() {
            refreshAndWait(0)
            addFixture("photo.jpg", 1)
            const path = customTiles()[0].path
            click(findByName(customTiles()[0], "deleteImage"))
            compare(BackgroundImages.pendingDelete, path)
            answerDeletion("Cancel")
            compare(BackgroundImages.pendingDelete, "")
            refreshAndWait(1)
            compare(customTiles()[0].path, path)
            click(findByName(customTiles()[0], "deleteImage"))
            answerDeletion("Delete")
            tryVerify(() => customTiles().length === 0, 5000)
        }

        function test_new_image_refuses_what_cannot_be_shown() {
            refreshAndWait(0)
            const message = findByName(overlay, "imageMessage")
            verify(!message.visible)
            SettingsActions.addImage(Qt.resolvedUrl("fixture/images/notes.txt"))
            tryVerify(() => message.visible, 5000)
            compare(message.Accessible.name, "“notes.txt” is not a picture that can be shown; it was not added.")
            compare(message.Accessible.role, Accessible.AlertMessage)
            refreshAndWait(0)
            addFixture("photo.jpg", 1)
            verify(!message.visible)
            click(findByName(customTiles()[0], "deleteImage"))
            answerDeletion("Delete")
            tryVerify(() => customTiles().length === 0, 5000)
        }

        function test_cancelled_dialog_changes_nothing() {
            refreshAndWait(0)
            const panel = findByName(overlay, "themePanel")
            click(findByName(overlay, "newImage"))
            tryVerify(() => panel.fileDialog.visible)
            panel.fileDialog.reject()
            tryVerify(() => !panel.fileDialog.visible)
            SettingsActions.addImage("")
            refreshAndWait(0)
        }

        function test_builtin_background_closes_overlay() {
            Overlays.setSettingsOpen(true)
            click(accessible("Background 6.jpg"))
            compare(SlideLook.backgroundImage, "assets/images/6.jpg")
            verify(!Overlays.settingsOpen)
            SlideLook.setBackgroundImage("assets/images/white.jpg")
        }
    }
}
