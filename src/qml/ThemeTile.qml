import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A theme tile of the ceremonies: a picture with an optional label over it.
AbstractButton {
    id: tile

    property string picture
    property string label
    readonly property real windowHeight: Window.height

    height: windowHeight / 12
    width: height * 16 / 9
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        color: "white"
        border.color: tile.hovered ? Theme.accent : "#80FFFFFF"
        border.width: 2
        radius: 4

        BackgroundPicture {
            anchors.fill: parent
            anchors.margins: 2
            picture: tile.picture
        }
    }

    contentItem: Text {
        text: tile.label
        color: Theme.gurbaniBlue
        font.pixelSize: 14
        font.bold: true
        // A short tile in a low window: wrap the label, and shrink it if it still overflows.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
