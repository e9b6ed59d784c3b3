import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A settings line: label (with an optional grey note) on the left, an on-off switch on the
// right. The switch shows `checked` from the model and reports the wanted state by `toggled`.
Item {
    id: line

    property string label
    property string note
    property bool checked
    signal toggled(bool on)

    // A label and note that wrap onto more lines in a narrow overlay make the line taller.
    implicitHeight: Math.max(50, labelText.implicitHeight + 12)

    Text {
        id: labelText

        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        text: line.note === "" ? line.label
              : line.label + " <font color='#8A8A8A' size='2'>" + line.note + "</font>"
        wrapMode: Text.WordWrap
        font.pixelSize: 15
        color: Theme.settingsText
        Accessible.role: Accessible.StaticText
        Accessible.name: line.note === "" ? line.label : line.label + " " + line.note
    }

    Switch {
        id: toggle

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
        checked: line.checked
        onClicked: line.toggled(!line.checked)
        Accessible.name: line.label
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: line.checked
        Accessible.onPressAction: line.toggled(!line.checked)
        Accessible.onToggleAction: line.toggled(!line.checked)
    }
}
