import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// One row of bani tiles; each grows by 10 in both directions while the pointer is over it.
Row {
    id: tileRow

    property var entries: []
    property bool popular: false
    readonly property real windowWidth: Window.width

    spacing: 14
    height: 110

    Repeater {
        model: tileRow.entries

        AbstractButton {
            id: tile

            required property var modelData

            objectName: "baniTile"
            anchors.verticalCenter: parent.verticalCenter
            width: tileRow.windowWidth / 9 + (hovered ? 10 : 0)
            height: hovered ? 110 : 100
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData.nameUni
            Accessible.onPressAction: clicked()
            onClicked: DeskActions.chooseBani(modelData)

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            background: Rectangle {
                radius: 10
                gradient: tileRow.popular ? null : nitnemGradient
                color: "#16306B"
                DeskGradient { id: nitnemGradient }
            }

            contentItem: Text {
                text: tile.modelData.nameUni
                color: "white"
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: 17
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }
}
