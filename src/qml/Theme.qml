pragma Singleton
import QtQuick

// The desk's colours, each in one place.
QtObject {
    // The red of the side bar, the slide pane's frame, the selected line and the marks.
    readonly property color accent: "#FE3E26"
    // The light red under a hovered row or a pressed arrow.
    readonly property color accentTint: "#FFE1DC"
    // The two ends of the desk's orange-to-red gradient.
    readonly property color gradientTop: "#FC8B27"
    readonly property color gradientBottom: "#F83219"
    // The blue of Gurbani text and of the line tools.
    readonly property color gurbaniBlue: "#225398"
    // The settings' text, its notes, and a warning.
    readonly property color settingsText: "#222222"
    readonly property color noteText: "#666666"
    readonly property color warning: "#BF360C"
    // The thin border of a tile or field.
    readonly property color border: "#BDBDBD"
    // Around the slide where a pane is not of the hall's shape.
    readonly property color slideSurround: "#3A3A3A"
    // The dark, nearly opaque shade of an overlay.
    readonly property color overlayShade: "#F2202020"
}
