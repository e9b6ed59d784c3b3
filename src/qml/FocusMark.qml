import QtQuick
import Tarvik

// The mark of the control that Tab or Shift+Tab reached: a blue ring with a thin white ring
// inside it, so that it shows on the red side bar, the dark overlays and the white panes alike,
// and is never taken for the red of the live line or of the pointer's hover.
Item {
    objectName: "focusMark"
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 3
        border.color: "#1A5CFF"
        radius: 4
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        color: "transparent"
        border.width: 1
        border.color: "white"
        radius: 2
    }
}
