import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A desk button with the desk's gradient and white text, named by its text; Tab reaches it and
// Space or Enter presses it.
Button {
    id: gradientButton

    property real textSize: 13
    property string textFamily: ""

    height: 30
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: gradientButton.text
        color: "white"
        font.pixelSize: gradientButton.textSize
        font.family: gradientButton.textFamily
        font.bold: true
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: gradientButton.enabled ? 1 : 0.5
        Accessible.ignored: true
    }
    background: Rectangle { radius: 4; gradient: DeskGradient {} }
}
