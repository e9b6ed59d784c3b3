import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// "Keyboard shortcuts": the keys the window handles, as the key table lists them.
Rectangle {
    id: keyboardHelp

    required property var rows
    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height

    signal closeRequested()

    objectName: "keyboardHelp"
    width: windowWidth - 100
    height: windowHeight
    color: Theme.overlayShade
    Accessible.role: Accessible.Dialog
    Accessible.name: "Keyboard shortcuts"

    // Keeps clicks and the wheel from reaching the workspace below.
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Text {
        id: title

        x: 24
        height: 56
        verticalAlignment: Text.AlignVCenter
        text: "Keyboard shortcuts"
        color: "white"
        font.pixelSize: 24
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    DeskIconButton {
        objectName: "closeKeyboardHelp"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 13
        symbol: "⊗"
        symbolSize: 30
        Accessible.name: "Close keyboard shortcuts"
        onClicked: keyboardHelp.closeRequested()
    }

    ListView {
        id: shortcutList

        objectName: "shortcutList"
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: Math.min(parent.width - 48, 760)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A low window shows part of the list: the bar tells there is more.
        ScrollBar.vertical: ScrollBar {
            policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        model: keyboardHelp.rows
        Accessible.role: Accessible.Table
        Accessible.name: "Shortcuts"
        // One stop of Tab; Up and Down move through the rows.
        activeFocusOnTab: true
        highlightMoveDuration: 0
        readonly property bool keepsArrowKeys: true
        highlight: Rectangle { visible: shortcutList.activeFocus; color: "#33FFFFFF"; radius: 4 }

        delegate: Row {
            required property var modelData

            spacing: 16
            height: Math.max(keysLabel.implicitHeight, doesLabel.implicitHeight) + 12
            Accessible.role: Accessible.Row
            Accessible.name: modelData.keys + ": " + modelData.does

            Text {
                id: keysLabel

                width: 120
                text: modelData.keys
                color: Theme.gradientTop
                font.pixelSize: 17
                font.bold: true
                Accessible.ignored: true
            }

            Text {
                id: doesLabel

                width: Math.min(keyboardHelp.width - 48, 760) - 136
                text: modelData.does
                color: "white"
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: 17
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
        }
    }
}
