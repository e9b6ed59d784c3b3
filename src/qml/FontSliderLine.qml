import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A font size line: eye icon (decoration only), name and grey default note on the left; the
// position truncated to a whole number and an unstepped 0-20 slider on the right.
Item {
    id: line

    property int slider
    property string label
    property string note
    property bool eye: false
    property real position

    implicitHeight: 50

    Row {
        id: labelRow

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Text {
            visible: line.eye
            text: "👁"
            font.pixelSize: 15
            color: "#555555"
            Accessible.role: Accessible.Graphic
            Accessible.name: line.label + " row shown"
        }

        Text {
            textFormat: Text.StyledText
            text: line.label + " <font color='#8A8A8A' size='2'>" + line.note + "</font>"
            font.pixelSize: 14
            color: Theme.settingsText
            Accessible.role: Accessible.StaticText
            Accessible.name: line.label + " " + line.note
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "sliderValue"
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            horizontalAlignment: Text.AlignRight
            text: Math.trunc(line.position).toString()
            font.pixelSize: 14
            color: Theme.settingsText
            Accessible.role: Accessible.StaticText
            Accessible.name: line.label + " size " + text
        }

        Slider {
            id: sizeSlider

            objectName: "fontSlider"
            width: Math.max(80, Math.min(180, line.width - labelRow.width - 40))
            from: 0
            to: 20
            stepSize: 0
            value: line.position
            onMoved: SettingsActions.moveSlider(line.slider, value)
            Accessible.name: line.label + " font size"
        }
    }
}
