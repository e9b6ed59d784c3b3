import QtQuick
import Tarvik

// The transliteration in the chosen script under a Gurmukhi line of a list (the shabad pane's
// lines, the search results) while "Transliteration under Lines" is on: smaller and muted, white
// on a row marked in the accent colour. A line without one shows nothing and takes no room; while
// the switch is off no text is fetched.
Text {
    // The line, a lineRef.
    property var line
    // The row is marked in the accent colour.
    property bool lit: false
    // The room it takes under the line: none without a text.
    readonly property real shownHeight: text === "" ? 0 : implicitHeight

    objectName: "lineTransliteration"
    text: Preferences.transliterationUnderLines && line
          ? DataFacade.textOf(line, Preferences.transliterationField) : ""
    visible: text !== ""
    wrapMode: Text.Wrap
    // Shahmukhi too starts under its line, not at the row's far side.
    horizontalAlignment: Text.AlignLeft
    font.pixelSize: 12
    color: lit ? "white" : Theme.noteText
    // The row's accessible name carries it.
    Accessible.ignored: true
}
