import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The history, newest first; a click reopens the entry.
ListView {
    id: historyView

    objectName: "historyView"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: SearchState.history
    Accessible.role: Accessible.List
    Accessible.name: "History"
    ScrollBar.vertical: ScrollBar {}
    // One stop of Tab, from the newest row: Up and Down move through the rows, Enter or Space
    // reopens the highlighted one.
    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus && count > 0) currentIndex = 0
    highlightMoveDuration: 0
    readonly property bool keepsArrowKeys: true
    Keys.onReturnPressed: currentItem?.clicked()
    Keys.onEnterPressed: currentItem?.clicked()
    Keys.onSpacePressed: currentItem?.clicked()

    delegate: ItemDelegate {
        id: historyRow

        required property var entry
        // Read again once the other sources are loaded: their lines' labels name their place.
        readonly property string label: (DataFacade.sourcesLoaded, DeskActions.historyLabel(entry))
                                        + (entry.name || "")

        objectName: "historyRow"
        width: historyView.width
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.ListItem
        Accessible.name: label
        Accessible.onPressAction: clicked()
        onClicked: DeskActions.reopen(entry)

        background: Rectangle {
            color: historyRow.hovered ? Theme.accent
                 : historyRow.ListView.isCurrentItem && historyView.activeFocus ? "#DCE6FF"
                 : "transparent"
        }

        contentItem: Text {
            text: historyRow.label
            color: historyRow.hovered ? "white" : "black"
            font.family: "Noto Sans Gurmukhi"
            font.pixelSize: 15
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
    }
}
