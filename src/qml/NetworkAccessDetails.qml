import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// What another device needs to reach a page of the browser output: the code, the addresses to
// type (the code included) and a QR code of the first for a phone's camera.
Column {
    id: details

    // The objectNames of the code and the QR code start with it ("browserCode").
    property string namePrefix
    property string codeLabel
    property string code
    property var addresses: []

    spacing: 4
    topPadding: 6

    Text {
        objectName: details.namePrefix + "Code"
        text: details.codeLabel + ": " + details.code
        font.pixelSize: 18
        font.weight: Font.DemiBold
        color: Theme.settingsText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        width: details.width
        visible: details.addresses.length === 0
        text: "No network address found on this computer"
        font.pixelSize: 12
        color: Theme.noteText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        model: details.addresses

        TextEdit {
            required property string modelData

            width: details.width
            text: modelData
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            font.pixelSize: 13
            color: Theme.gurbaniBlue
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Image {
        objectName: details.namePrefix + "QrCode"
        visible: details.addresses.length > 0
        width: 160
        height: 160
        sourceSize: Qt.size(160, 160)
        smooth: false
        source: visible ? "image://tarvikqr/" + encodeURIComponent(details.addresses[0]) : ""
        Accessible.role: Accessible.Graphic
        Accessible.name: "QR code of " + (details.addresses[0] ?? "")
    }
}
