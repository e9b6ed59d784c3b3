import QtQuick
import Tarvik

// The slide pane: the current slide, with the quick tools over its top-left corner, a mark in its
// bottom-right corner while the rows are drawn smaller to fit, and a red frame around it.
Item {
    id: slide

    anchors.fill: parent
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide"

    SlideView {
        id: slideView

        anchors.fill: parent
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
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    QuickToolsPanel {
        objectName: "slideQuickTools"
        visible: !SlideLook.toolsHidden
        view: QuickToolActions.SlidePane
    }

    // The slide's frame, drawn over everything so the panel never hides its corner.
    Rectangle {
        objectName: "slideFrame"
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        Accessible.ignored: true
    }
}
