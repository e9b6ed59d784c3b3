import QtQuick
import QtQuick.Controls.Basic

Page {
    id: homeScreen

    Accessible.role: Accessible.Pane
    Accessible.name: "Home"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tarvik"
            font.pixelSize: 32
            color: palette.highlight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Label {
            id: loadStatus

            anchors.horizontalCenter: parent.horizontalCenter
            text: VarselHandler.loadError !== "" ? "The scripture could not be loaded"
                  : VarselHandler.banisLoaded ? "Scripture and banis loaded"
                  : VarselHandler.scriptureLoaded ? "Scripture loaded, loading banis"
                  : "Loading the scripture"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
