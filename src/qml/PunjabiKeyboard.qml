import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The on-screen Gurmukhi keyboard: four rows of keys, each row scaled as a whole to the block's
// width. A key click types into the search field and searches at once.
Item {
    id: keyboard

    readonly property real windowWidth: Window.width
    readonly property var rows: [
        ["\u0A73", "\u0A05", "\u0A72", "\u0A38", "\u0A39", "\u0A15", "\u0A16", "\u0A17", "\u0A18", "\u0A19"],
        ["\u0A1A", "\u0A1B", "\u0A1C", "\u0A1D", "\u0A1E", "\u0A1F", "\u0A20", "\u0A21", "\u0A22", "\u0A23"],
        ["\u0A24", "\u0A25", "\u0A26", "\u0A27", "\u0A28", "\u0A2A", "\u0A2B", "\u0A2C", "\u0A2D", "\u0A2E"],
        ["\u0A2F", "\u0A30", "\u0A32", "\u0A35", "\u0A5C", "\u0A59", "-", "\u2190", "", "", ""]
    ]

    function keyName(key) {
        if (key === "-")
            return "Space"
        if (key === "\u2190")
            return "Backspace"
        return key === "" ? "Blank key" : key
    }

    height: windowWidth >= 975 ? 172 : 152
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: "Gurmukhi keyboard"

    Column {
        anchors.fill: parent

        Repeater {
            model: keyboard.rows

            Rectangle {
                id: strip

                required property var modelData

                width: keyboard.width
                height: keyboard.height / keyboard.rows.length
                color: "#F3E6DA"

                Row {
                    id: keyRow

                    anchors.centerIn: parent
                    spacing: 4
                    scale: Math.min(1, strip.width / Math.max(1, implicitWidth))

                    Repeater {
                        model: strip.modelData

                        AbstractButton {
                            id: key

                            required property string modelData
                            readonly property bool blank: modelData === ""

                            objectName: "key_" + (blank ? "blank" : modelData)
                            width: keyboard.windowWidth * 0.035
                            height: 25
                            text: modelData
                            focusPolicy: Qt.NoFocus
                            onClicked: SearchActions.pressKey(modelData)
                            Accessible.role: Accessible.Button
                            Accessible.name: keyboard.keyName(modelData)
                            Accessible.onPressAction: SearchActions.pressKey(modelData)

                            background: Rectangle {
                                radius: 4
                                color: key.blank ? strip.color : (key.pressed ? Theme.gradientBottom : "white")
                                border.color: key.blank ? strip.color : Theme.gradientTop
                            }

                            contentItem: Text {
                                text: key.modelData
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.family: "Noto Sans Gurmukhi"
                                font.pixelSize: 15
                                color: key.pressed ? "white" : Theme.gurbaniBlue
                                Accessible.ignored: true
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }
                    }
                }
            }
        }
    }
}
