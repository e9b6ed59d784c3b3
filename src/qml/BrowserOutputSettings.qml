import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The browser output's settings: the switch, the port, whether other devices on the network may
// read the slide, and then its code, the addresses to type on them and a QR code of the first.
Column {
    id: browserSettings

    Accessible.role: Accessible.Grouping
    Accessible.name: "Browser output"

    SettingSwitch {
        objectName: "browserOutput"
        width: browserSettings.width
        label: "Browser output"
        note: "The slide in a web browser: a TV, another computer, a stream overlay"
        checked: BrowserOutput.running
        onToggled: on => BrowserOutput.enabled = on
    }

    Item {
        width: browserSettings.width
        height: 40

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Port"
            font.pixelSize: 15
            color: Theme.settingsText
            Accessible.ignored: true
        }

        TextField {
            objectName: "browserPort"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            text: BrowserOutput.port
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 1024; top: 65535 }
            onEditingFinished: BrowserOutput.port = Number(text)
            Accessible.role: Accessible.EditableText
            Accessible.name: "Browser output port"
        }
    }

    SettingSwitch {
        objectName: "browserNetwork"
        width: browserSettings.width
        label: "Allow other devices on this network"
        note: "They need the code below"
        checked: BrowserOutput.allowNetwork
        onToggled: on => BrowserOutput.allowNetwork = on
    }

    Text {
        objectName: "browserState"
        width: browserSettings.width
        text: BrowserOutput.state
        font.pixelSize: 12
        color: Theme.noteText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        width: browserSettings.width
        visible: BrowserOutput.allowNetwork && BrowserOutput.running
        spacing: 4
        topPadding: 6

        Text {
            objectName: "browserCode"
            text: "Code: " + BrowserOutput.code
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: Theme.settingsText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            width: parent.width
            visible: BrowserOutput.addresses.length === 0
            text: "No network address found on this computer"
            font.pixelSize: 12
            color: Theme.noteText
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: BrowserOutput.addresses

            TextEdit {
                required property string modelData

                width: browserSettings.width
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
            objectName: "browserQrCode"
            visible: BrowserOutput.addresses.length > 0
            width: 160
            height: 160
            sourceSize: Qt.size(160, 160)
            smooth: false
            source: visible ? "image://tarvikqr/" + encodeURIComponent(BrowserOutput.addresses[0])
                            : ""
            Accessible.role: Accessible.Graphic
            Accessible.name: "QR code of " + (BrowserOutput.addresses[0] ?? "")
        }
    }
}
