import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// Tools still to come; their rows do nothing yet.
Column {
    objectName: "othersView"
    padding: 8
    spacing: 6

    Repeater {
        model: ["⟳ Show Random Shabad", "🖴 Daily Hukamnama"]

        ItemDelegate {
            required property string modelData

            text: modelData
            font.pixelSize: 15
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData.slice(2)
        }
    }
}
