import QtQuick
import Tarvik

// The congregation's output window: the hall's slide full screen (the slide is laid out in the
// shape of this display, or of the first one when each of several displays has a window).
// SlideOutput places, shows and hides it; it takes no focus and shows no cursor. Blacked out, it
// stays where it is and draws black.
Window {
    title: "Tarvik Output"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: "black"

    SlideView {
        objectName: "outputSlide"
        visible: !SlideOutput.blackedOut
        anchors.fill: parent
        surround: "black"
        Accessible.role: Accessible.Pane
        Accessible.name: "Congregation output"
    }
}
