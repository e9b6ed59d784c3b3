import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Tarvik

// The prepared lists: the chosen list's items in order, each opened as a history row is; the
// lists made, renamed, deleted, exported and imported; items moved and removed, by their buttons
// or on the highlighted row by Ctrl+Up, Ctrl+Down and Delete.
Item {
    id: listsView

    objectName: "listsView"
    Accessible.role: Accessible.Pane
    Accessible.name: "Lists"

    Column {
        id: controls

        width: parent.width
        padding: 4
        spacing: 4

        // The controls wrap onto as many lines as the pane's width needs.
        Flow {
            width: controls.width - 2 * controls.padding
            spacing: 4

            ComboBox {
                objectName: "listChoice"
                width: Math.max(120, listsView.width / 3)
                height: 30
                model: PreparedLists.names
                currentIndex: PreparedLists.selectedList
                displayText: PreparedLists.selectedName !== "" ? PreparedLists.selectedName : "No list"
                Accessible.role: Accessible.ComboBox
                Accessible.name: "List: " + displayText
                onActivated: index => PreparedLists.selectList(index)
            }

            TextField {
                id: nameField

                objectName: "listName"
                width: Math.max(100, listsView.width / 4)
                height: 30
                placeholderText: "List name"
                Accessible.role: Accessible.EditableText
                Accessible.name: "List name"
            }

            ListButton {
                objectName: "newList"
                text: "New List"
                onClicked: PreparedLists.createList(nameField.text)
            }

            ListButton {
                objectName: "renameList"
                text: "Rename"
                enabled: PreparedLists.selectedList >= 0 && nameField.text.trim() !== ""
                onClicked: PreparedLists.renameList(nameField.text)
            }

            ListButton {
                objectName: "deleteList"
                text: "Delete List"
                enabled: PreparedLists.selectedList >= 0
                onClicked: PreparedLists.deleteList()
            }

            ListButton {
                objectName: "importList"
                text: "Import"
                onClicked: importDialog.open()
            }

            ListButton {
                objectName: "exportList"
                text: "Export"
                enabled: PreparedLists.selectedList >= 0
                onClicked: exportDialog.open()
            }
        }

        Text {
            objectName: "listMessage"
            width: controls.width - 2 * controls.padding
            visible: text !== ""
            wrapMode: Text.Wrap
            text: ListActions.message
            color: Theme.gurbaniBlue
            font.pixelSize: 13
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    ListView {
        id: itemList

        objectName: "listItems"
        anchors.top: controls.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: PreparedLists
        Accessible.role: Accessible.List
        Accessible.name: "List items"
        ScrollBar.vertical: ScrollBar {}
        // One stop of Tab: Up and Down move through the rows, Enter or Space opens the highlighted
        // one, Ctrl+Up and Ctrl+Down move it, Delete removes it.
        activeFocusOnTab: true
        onActiveFocusChanged: if (activeFocus && count > 0 && currentIndex < 0) currentIndex = 0
        highlightMoveDuration: 0
        readonly property bool keepsArrowKeys: true
        Keys.onReturnPressed: ListActions.openItem(currentIndex)
        Keys.onEnterPressed: ListActions.openItem(currentIndex)
        Keys.onSpacePressed: ListActions.openItem(currentIndex)
        Keys.onDeletePressed: PreparedLists.removeItem(currentIndex)
        Keys.onPressed: event => {
            if (!(event.modifiers & Qt.ControlModifier))
                return
            const delta = event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Down ? 1 : 0
            if (delta === 0)
                return
            PreparedLists.moveItem(currentIndex, delta)
            event.accepted = true
        }

        Text {
            visible: itemList.count === 0
            width: itemList.width
            padding: 8
            text: "Add shabads and compositions with \"Add to list\"."
            color: "#666666"
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        delegate: ItemDelegate {
            id: itemRow

            required property var entry
            required property int index
            // Read again once the other sources are loaded: their lines' places name them.
            readonly property string label: (DataFacade.sourcesLoaded, ListActions.itemLabel(entry))
            readonly property bool current: index === PreparedLists.currentItem

            objectName: "listItem"
            width: itemList.width
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.ListItem
            Accessible.name: (current ? "Open: " : "") + label
            Accessible.onPressAction: clicked()
            onClicked: ListActions.openItem(index)

            background: Rectangle {
                color: itemRow.hovered ? Theme.accentTint
                     : itemRow.ListView.isCurrentItem && itemList.activeFocus ? "#DCE6FF"
                     : "transparent"
            }

            contentItem: Row {
                spacing: 4

                Text {
                    width: itemRow.availableWidth - 3 * 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: (itemRow.current ? "▶ " : "") + (itemRow.index + 1) + ". " + itemRow.label
                    font.family: "Noto Sans Gurmukhi"
                    font.pixelSize: 15
                    font.bold: itemRow.current
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }

                DeskIconButton {
                    objectName: "moveItemUp"
                    symbol: "▲"
                    symbolSize: 14
                    symbolColor: Theme.gurbaniBlue
                    Accessible.name: "Move up"
                    onClicked: PreparedLists.moveItem(itemRow.index, -1)
                }

                DeskIconButton {
                    objectName: "moveItemDown"
                    symbol: "▼"
                    symbolSize: 14
                    symbolColor: Theme.gurbaniBlue
                    Accessible.name: "Move down"
                    onClicked: PreparedLists.moveItem(itemRow.index, 1)
                }

                DeskIconButton {
                    objectName: "removeItem"
                    symbol: "✕"
                    symbolSize: 14
                    symbolColor: Theme.accent
                    Accessible.name: "Remove"
                    onClicked: PreparedLists.removeItem(itemRow.index)
                }
            }
        }
    }

    FileDialog {
        id: importDialog

        title: "Import a list"
        fileMode: FileDialog.OpenFile
        nameFilters: ["List files (*.json)"]
        onAccepted: ListActions.importList(selectedFile)
    }

    FileDialog {
        id: exportDialog

        title: "Export the list"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: ["List files (*.json)"]
        onAccepted: ListActions.exportList(selectedFile)
    }

    component ListButton: Button {
        height: 30
        font.pixelSize: 13
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()
    }
}
