import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The slide: an announcement, or the selected line with the rows the operator chose, or nothing,
// over the chosen background picture.
Item {
    id: slide

    readonly property bool wide: Window.width > 1000
    readonly property real gap: wide ? 40 : 20
    readonly property bool alignLeft: MyModel.textAlignLeft
    readonly property bool announcing: page2viewModel.announcementText !== ""
    // slideLines is assigned without a notification: read it again whenever the slide's or the
    // reading position's model notifies.
    property var lines: null
    readonly property bool showingLine: !announcing && page2viewModel.lineNo !== 0 && !!lines
                                        && lines.length > 0
    readonly property var line: showingLine ? lines[0] : null
    readonly property var nextLine: showingLine ? (lines.length > 1 ? lines[1] : lines[0]) : null
    readonly property string lineName: line ? (line.name ?? "") : ""
    readonly property string nextName: nextLine ? (nextLine.name ?? "") : ""

    function readLines() {
        lines = page2viewModel.slideLines
    }

    anchors.fill: parent
    clip: true
    Component.onCompleted: readLines()
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide"

    Connections {
        target: page2viewModel

        function onChanged() {
            slide.readLines()
        }
    }

    Connections {
        target: Page3ViewProvider

        function onChanged() {
            slide.readLines()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    BackgroundPicture { anchors.fill: parent }

    Text {
        objectName: "announcement"
        visible: slide.announcing
        anchors.fill: parent
        anchors.margins: 15
        text: page2viewModel.announcementText
        color: "#225398"
        font.weight: 700
        font.family: "Noto Sans Gurmukhi"
        font.pixelSize: slide.wide ? page2viewModel.announcementFontSize : 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        id: lineColumn

        objectName: "lineColumn"
        visible: slide.showingLine
        anchors.fill: parent
        anchors.margins: 15
        contentWidth: width
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows

            width: lineColumn.width

            Item { width: 1; height: slide.gap }

            SlideRow {
                objectName: "gurbaniRow"
                text: slide.lineName
                color: "#225398"
                font.weight: 700
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: slide.wide ? page2viewModel.gurbaniFontSize : 12
            }

            Item { width: 1; height: slide.gap }

            SlideRow {
                objectName: "translationRow"
                visible: page2viewModel.translationVisible
                text: slide.line ? (slide.line[DropdownModel.translationField] ?? "") : ""
                font.pixelSize: slide.wide ? page2viewModel.translationFontSize : 10
            }

            Item { width: 1; height: slide.gap }

            SlideRow {
                objectName: "punjabiRow"
                visible: page2viewModel.punjabiVisible
                text: slide.line ? (slide.line.punjabi ?? "") : ""
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: slide.wide ? page2viewModel.punjabiFontSize : 10
            }

            Item { width: 1; height: slide.gap }

            SlideRow {
                objectName: "romanRow"
                visible: page2viewModel.romanVisible
                text: slide.line ? (slide.line.roman ?? "") : ""
                font.pixelSize: slide.wide ? page2viewModel.romanFontSize : 10
            }

            Item { width: 1; height: slide.wide ? 35 : 25 }

            SlideRow {
                objectName: "nextLineRow"
                visible: page2viewModel.nextLineVisible && slide.nextName !== slide.lineName
                text: slide.nextName
                color: Qt.rgba(0x22 / 255, 0x53 / 255, 0x98 / 255, 0.6)
                font.weight: 700
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: slide.wide ? page2viewModel.gurbaniFontSize : 12
            }
        }
    }

    QuickToolsPanel {
        objectName: "slideQuickTools"
        visible: !MyModel.toolsHidden
        view: DeskActions.SlidePane
    }

    // The slide's frame, drawn over everything so the panel never hides its corner.
    Rectangle {
        objectName: "slideFrame"
        anchors.fill: parent
        color: "transparent"
        border.color: "#FE3E26"
        border.width: 2
        Accessible.ignored: true
    }

    component SlideRow: Text {
        width: rows.width
        font.weight: 600
        wrapMode: Text.Wrap
        horizontalAlignment: slide.alignLeft ? Text.AlignLeft : Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
