import QtQuick
import Tarvik

// The search pane of the four-pane workspace.
SearchPane {
    anchors.fill: parent
    inTab: false
}
