import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The single display's history: oldest first, plain text, not clickable.
ListView {
    id: panelHistory

    objectName: "panelHistory"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: SearchState.history.oldestFirst
    Accessible.role: Accessible.List
    Accessible.name: "History"
    ScrollBar.vertical: ScrollBar {}
    // One stop of Tab; Up and Down move through the rows.
    activeFocusOnTab: true
    highlightMoveDuration: 0
    readonly property bool keepsArrowKeys: true
    highlight: Rectangle { visible: panelHistory.activeFocus; color: "#DCE6FF" }

    delegate: Text {
        required property var name

        width: panelHistory.width
        padding: 8
        text: name || ""
        font.family: "Noto Sans Gurmukhi"
        font.pixelSize: 15
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.ListItem
        Accessible.name: text
    }
}
