import QtQuick
import Tarvik

// The congregation's output window: the current slide full screen, its sizes multiplied by the
// window's height over the reference height, so the slide keeps its proportions on any display.
// SlideOutput places, shows and hides it; it takes no focus and shows no cursor. Blacked out, it
// stays where it is and draws black.
Window {
    title: "Tarvik Output"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: SlideOutput.blackedOut ? "black" : "white"

    SlideView {
        objectName: "outputSlide"
        visible: !SlideOutput.blackedOut
        anchors.fill: parent
        wide: true
        sizeScale: height / SlideOutput.referenceHeight
        Accessible.role: Accessible.Pane
        Accessible.name: "Congregation output"
    }
}
