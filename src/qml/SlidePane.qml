import QtQuick
import Tarvik

// The slide pane: the hall's slide in the hall's shape, with the quick tools over the pane's
// top-left corner, a mark in its bottom-right corner while the rows are drawn smaller to fit or a
// row is left out, and a red frame around the slide.
Item {
    id: slide

    anchors.fill: parent
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide"

    SlideView {
        id: slideView

        anchors.fill: parent
        placeShown: layout.placeInPane
    }

    Text {
        objectName: "fitMark"
        visible: slideView.fitFactor < 0.995 || slideView.rowsLeftOut
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        text: "fitted to " + Math.round(slideView.fitFactor * 100) + " %"
              + (slideView.rowsLeftOut ? ", rows left out" : "")
        font.pixelSize: 11
        color: Theme.accent
        style: Text.Outline
        styleColor: "white"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    QuickToolsPanel {
        objectName: "slideQuickTools"
        visible: SlideLook.quickToolsShown
        view: QuickToolActions.SlidePane
    }

    // The slide's frame, drawn over everything so the panel never hides its corner.
    Rectangle {
        objectName: "slideFrame"
        x: slideView.box.x
        y: slideView.box.y
        width: slideView.box.width
        height: slideView.box.height
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        Accessible.ignored: true
    }
}
