import QtQuick
import Tarvik

// The search pane of the tabbed workspace's "Search" tab.
SearchPane {
    anchors.fill: parent
    inTab: true
}
