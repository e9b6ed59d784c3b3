import QtQuick
import Tarvik

// Tells the content inside it whether the pointer is over it (`hovered`), and shows the
// pointing-hand cursor meanwhile. The content decides how it looks while hovered.
Item {
    id: hoverEffect

    readonly property alias hovered: hoverHandler.hovered

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    HoverHandler {
        id: hoverHandler

        cursorShape: Qt.PointingHandCursor
    }
}
