import QtQuick
import Tarvik

// A heading of the compositions overlay's tiles.
Text {
    color: "white"
    font.pixelSize: 22
    font.bold: true
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
