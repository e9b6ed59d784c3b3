import QtQuick
import Tarvik

// A grey capitalised heading of a settings section.
Text {
    topPadding: 14
    bottomPadding: 6
    color: "#8A8A8A"
    font.pixelSize: 13
    font.bold: true
    font.capitalization: Font.AllUppercase
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
