import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A settings line: label on the left, a drop-down on the right showing the chosen option, or
// the hint while none is chosen. The list shows titles, one per option (the options themselves
// unless given). Choosing an entry reports its option by `chosen`.
Item {
    id: line

    property string label
    property var options: []
    property var titles: options
    property var current: null
    // What the closed drop-down shows for the chosen option.
    property string currentTitle: current === null ? "" : current
    property string hint
    signal chosen(string option)

    implicitHeight: 50

    Text {
        anchors.left: parent.left
        anchors.right: box.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: line.label
        elide: Text.ElideRight
        font.pixelSize: 15
        color: Theme.settingsText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ComboBox {
        id: box

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(190, line.width / 2)
        model: line.titles
        currentIndex: line.current === null ? -1 : line.options.indexOf(line.current)
        displayText: line.current === null ? line.hint : line.currentTitle
        onActivated: index => line.chosen(line.options[index])
        Accessible.name: line.label + ": " + displayText
    }
}
