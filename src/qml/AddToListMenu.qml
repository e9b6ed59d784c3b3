import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The context menu of a shabad or composition: "Add to list" puts it in the chosen prepared list.
Menu {
    id: addToListMenu

    signal chosen()

    MenuItem {
        objectName: "addToListItem"
        text: "Add to list"
        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        Accessible.onPressAction: triggered()
        onTriggered: addToListMenu.chosen()
    }
}
