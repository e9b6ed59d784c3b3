import QtQuick

Item {
    anchors.fill: parent
    Accessible.role: Accessible.Pane
    Accessible.name: "Search"
}
