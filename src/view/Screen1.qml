import QtQuick
import Tarvik

// The four-pane workspace: search, slide, shabad and slide controls in a two-column grid over
// the background.
Item {
    id: screen1

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property real gap: 6
    readonly property real cellWidth: (width - 3 * gap) / 2
    readonly property real cellHeight: cellWidth / ((windowWidth - 100) / (windowHeight - 80))

    objectName: "screen1"
    width: windowWidth - 110
    height: windowHeight - 50
    Accessible.role: Accessible.Pane
    Accessible.name: "Presentation"

    BackgroundPicture { anchors.fill: parent }

    Flickable {
        objectName: "screen1Grid"
        anchors.fill: parent
        contentHeight: grid.height + 2 * screen1.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Column by column, so that Tab goes from the search to the shabad pane below it, then
        // to the slide and its controls.
        Grid {
            id: grid

            x: screen1.gap
            y: screen1.gap
            rows: 2
            flow: Grid.TopToBottom
            spacing: screen1.gap

            Cell { Page1 {} }
            Cell { Page3 {} }
            Item { width: screen1.cellWidth; height: screen1.cellHeight; clip: true; Page2 {} }
            Cell { Page4 {} }
        }
    }

    // A working pane's cell: a light card, so its text stays readable over any background.
    component Cell: Rectangle {
        width: screen1.cellWidth
        height: screen1.cellHeight
        clip: true
        color: "#F2FFFFFF"
        radius: 4
    }
}
