import QtQuick
import QtQuick.Controls.Basic

Page {
    Accessible.role: Accessible.Pane
    Accessible.name: "No route defined"

    Label {
        anchors.centerIn: parent
        text: "No route defined"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
