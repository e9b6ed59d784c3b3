import QtQuick

// One centred row of the single display's slide.
Text {
    // A hidden row keeps the spaces around its place but takes no height.
    property bool shown: true

    opacity: shown ? 1 : 0
    height: shown ? implicitHeight : 0
    width: parent ? parent.width - 40 : 0
    x: 20
    color: "black"
    font.family: "Noto Sans Gurmukhi"
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
