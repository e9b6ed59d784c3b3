import QtQuick
import Tarvik

// The four-pane workspace: search, slide, shabad and slide controls in a two-column grid over
// the background.
Item {
    id: presentationWorkspace

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property real gap: 6
    readonly property real cellWidth: (width - 3 * gap) / 2
    readonly property real cellHeight: cellWidth / ((windowWidth - 100) / (windowHeight - 80))

    objectName: "presentationWorkspace"
    width: windowWidth - 110
    height: windowHeight - 50
    Accessible.role: Accessible.Pane
    Accessible.name: "Presentation"

    BackgroundPicture { anchors.fill: parent }

    Flickable {
        objectName: "presentationGrid"
        anchors.fill: parent
        contentHeight: grid.height + 2 * presentationWorkspace.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Column by column, so that Tab goes from the search to the shabad pane below it, then
        // to the slide and its controls.
        Grid {
            id: grid

            x: presentationWorkspace.gap
            y: presentationWorkspace.gap
            rows: 2
            flow: Grid.TopToBottom
            spacing: presentationWorkspace.gap

            Cell { SearchPane { anchors.fill: parent } }
            Cell { ShabadPane {} }
            Item { width: presentationWorkspace.cellWidth; height: presentationWorkspace.cellHeight; clip: true; SlidePane {} }
            Cell { SlideControlPane {} }
        }
    }

    // A working pane's cell: a light card, so its text stays readable over any background.
    component Cell: Rectangle {
        width: presentationWorkspace.cellWidth
        height: presentationWorkspace.cellHeight
        clip: true
        color: "#F2FFFFFF"
        radius: 4
    }
}
