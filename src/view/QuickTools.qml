import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The single display's full-window slide: the line in the chosen translation language, centred,
// over the background, with the quick tools in its top-left corner.
Item {
    id: quickTools

    readonly property real windowWidth: Window.width
    readonly property bool wide: windowWidth > 1000
    property var line: null
    property int request: 0

    objectName: "quickTools"
    Accessible.role: Accessible.Pane
    Accessible.name: "Single display slide"

    // Looks the slide's line up anew at every change of the models it shows.
    function refresh() {
        const asked = ++request
        if (page2viewModel.announcementText !== "" || page2viewModel.lineNo === 0) {
            line = null
            return
        }
        VarselHandler.specificItem(String(page2viewModel.lineNo), Page3ViewProvider.banisName,
                                   lines => { if (asked === request) line = lines.length > 0 ? lines[0] : null },
                                   () => { if (asked === request) line = null })
    }

    Component.onCompleted: refresh()
    Connections { target: page2viewModel; function onChanged() { quickTools.refresh() } }
    Connections { target: Page3ViewProvider; function onChanged() { quickTools.refresh() } }
    Connections { target: MyModel; function onChanged() { quickTools.refresh() } }

    BackgroundPicture { anchors.fill: parent }

    Text {
        objectName: "quickAnnouncement"
        visible: page2viewModel.announcementText !== ""
        anchors.centerIn: parent
        width: parent.width - 40
        text: page2viewModel.announcementText
        color: "#225398"
        font.family: "Noto Sans Gurmukhi"
        font.pixelSize: 25
        font.bold: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        visible: page2viewModel.announcementText === "" && quickTools.line !== null
        anchors.fill: parent
        contentHeight: Math.max(height, rows.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows

            width: parent.width
            y: Math.max(0, (quickTools.height - height) / 2)
            topPadding: quickTools.wide ? 80 : 50
            spacing: quickTools.wide ? 60 : 30

            SlideRow {
                objectName: "quickGurbani"
                text: quickTools.line ? (quickTools.line.name || "") : ""
                color: "#225398"
                font.bold: true
                font.pixelSize: quickTools.wide ? page2viewModel.quickGurbaniFontSize : 12
            }
            SlideRow {
                objectName: "quickTranslation"
                shown: page2viewModel.translationVisible
                text: quickTools.line ? (quickTools.line[DropdownModel.translationField] || "") : ""
                font.pixelSize: quickTools.wide ? page2viewModel.quickTranslationFontSize : 15
            }
            SlideRow {
                objectName: "quickPunjabi"
                shown: page2viewModel.punjabiVisible
                text: quickTools.line ? (quickTools.line.punjabi || "") : ""
                font.pixelSize: quickTools.wide ? page2viewModel.quickPunjabiFontSize : 15
            }
            SlideRow {
                objectName: "quickRoman"
                shown: page2viewModel.romanVisible
                text: quickTools.line ? (quickTools.line.roman || "") : ""
                font.pixelSize: quickTools.wide ? page2viewModel.quickRomanFontSize : 15
            }
        }
    }

    QuickToolsPanel {
        view: DeskActions.SingleDisplay
        visible: !MyModel.toolsHidden
    }
}
