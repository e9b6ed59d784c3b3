import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The single display's history: oldest first, plain text, not clickable.
ListView {
    id: panelHistory

    objectName: "panelHistory"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: PageViewModel.historyList
    Accessible.role: Accessible.List
    Accessible.name: "History"
    ScrollBar.vertical: ScrollBar {}

    delegate: Text {
        required property var modelData

        width: panelHistory.width
        padding: 8
        text: modelData.name || ""
        font.family: "Noto Sans Gurmukhi"
        font.pixelSize: 15
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.ListItem
        Accessible.name: text
    }
}
