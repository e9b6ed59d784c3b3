import QtQuick
import Tarvik

// The slide pane: the current slide, with the quick tools over its top-left corner and a red
// frame around it.
Item {
    id: slide

    anchors.fill: parent
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide"

    SlideView { anchors.fill: parent }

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
}
