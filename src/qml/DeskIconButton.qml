import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A button drawn as one symbol, named for assistive technology by what it does.
AbstractButton {
    id: iconButton

    property string symbol
    property real symbolSize: 18
    property color symbolColor: "white"
    property bool crossedOut: false

    implicitWidth: Math.max(symbolSize + 8, 24)
    implicitHeight: Math.max(symbolSize + 8, 24)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: iconButton.symbol
        color: iconButton.symbolColor
        font.pixelSize: iconButton.symbolSize
        font.strikeout: iconButton.crossedOut
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: iconButton.enabled ? 1 : 0.4
        Accessible.ignored: true
    }
}
