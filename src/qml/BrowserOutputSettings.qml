import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The browser output's settings: the switch, the port, whether other devices on the network may
// read the slide, and then its code, the addresses to type on them and a QR code of the first;
// the same for control from other devices, and the devices that control the desk now, each with
// "Disconnect".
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

    NetworkAccessDetails {
        width: browserSettings.width
        visible: BrowserOutput.allowNetwork && BrowserOutput.running
        namePrefix: "browser"
        codeLabel: "Code"
        code: BrowserOutput.code
        addresses: BrowserOutput.addresses
    }

    SettingSwitch {
        objectName: "browserControl"
        width: browserSettings.width
        label: "Allow control from other devices"
        note: "A phone or tablet drives the slide from /control with the control code below; "
              + "this computer always can"
        checked: BrowserOutput.allowControl
        onToggled: on => BrowserOutput.allowControl = on
    }

    NetworkAccessDetails {
        width: browserSettings.width
        visible: BrowserOutput.allowControl && BrowserOutput.running
        namePrefix: "control"
        codeLabel: "Control code"
        code: BrowserOutput.controlCode
        addresses: BrowserOutput.controlAddresses
    }

    Text {
        width: browserSettings.width
        visible: BrowserOutput.controllers.length > 0
        topPadding: 6
        text: "Controlling the desk now:"
        font.pixelSize: 13
        color: Theme.settingsText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        model: BrowserOutput.controllers

        Item {
            required property string modelData

            width: browserSettings.width
            height: 36

            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: modelData
                font.pixelSize: 13
                color: Theme.gurbaniBlue
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Button {
                objectName: "disconnectController"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "Disconnect"
                Accessible.name: "Disconnect " + modelData
                onClicked: BrowserOutput.disconnectController(modelData)
            }
        }
    }
}
