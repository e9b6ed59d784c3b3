import QtQuick
import Tarvik

// Draws one laid-out slide (CurrentSlide.layout, or the settings preview's sample) in a box of
// the hall's shape, as large as this item holds: the background, then each row's lines at the
// layout's sizes times the box's height over the layout's. Every surface draws the same layout,
// so a line breaks at the same words on each. No operator controls.
Item {
    id: view

    // What to draw: a layout of CurrentSlide (see LaidOutSlide::toMap) and the background.
    property var layout: CurrentSlide.layout
    property string background: CurrentSlide.snapshot.background
    // Whether this surface draws the line's place: the output's choice, or the pane's.
    property bool placeShown: layout.placeOnOutput
    // Seen around the box where this item is not of the hall's shape.
    property color surround: Theme.slideSurround
    // The object names of the box and of the rows, by the row's name in the layout.
    property var names: ({
        "box": "slideBox", "announcement": "announcement", "gurbani": "gurbaniRow",
        "translation": "translationRow", "punjabi": "punjabiRow", "roman": "romanRow",
        "nextLine": "nextLineRow", "place": "placeRow"
    })

    // Layout units to this item's pixels.
    readonly property real unit: Math.min(width / layout.width, height / layout.height)
    // How the rows fit: the factor their chosen sizes were multiplied by, and whether a row was
    // left out.
    readonly property real fitFactor: layout.factor
    readonly property bool rowsLeftOut: layout.rowsLeftOut
    readonly property alias box: box

    Rectangle {
        anchors.fill: parent
        color: view.surround
    }

    Item {
        id: box

        objectName: view.names.box
        anchors.centerIn: parent
        width: view.layout.width * view.unit
        height: view.layout.height * view.unit
        clip: true

        Rectangle {
            objectName: "slideGround"
            anchors.fill: parent
            color: view.layout.background
        }

        BackgroundPicture {
            anchors.fill: parent
            visible: view.background !== ""
            picture: view.background
        }

        // The dimming layer between a picture and the rows, when chosen.
        Rectangle {
            readonly property var area: view.layout.backdrop

            objectName: "slideBackdrop"
            visible: view.layout.dimmed
            x: area.x * view.unit
            y: area.y * view.unit
            width: area.width * view.unit
            height: area.height * view.unit
            radius: height / 12
            color: area.colour
            Accessible.ignored: true
        }

        // Soft bands behind the words before a pause, under the rows.
        Repeater {
            model: view.layout.bands

            Rectangle {
                id: band

                required property var modelData

                x: modelData.x * view.unit
                y: modelData.y * view.unit
                width: modelData.width * view.unit
                height: modelData.height * view.unit
                radius: height / 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.3; color: band.modelData.colour }
                    GradientStop { position: 0.7; color: band.modelData.colour }
                    GradientStop { position: 1; color: "transparent" }
                }
                Accessible.ignored: true
            }
        }

        Repeater {
            model: view.layout.rows

            Text {
                required property var modelData
                // The row's text without its line breaks.
                readonly property string wholeText: modelData.text

                objectName: view.names[modelData.name]
                x: view.layout.safe.x * view.unit
                y: modelData.top * view.unit
                width: view.layout.safe.width * view.unit
                // Coloured words (the pauses, the larivaar assist) come as styled text.
                text: modelData.styled !== "" ? modelData.styled : modelData.lines.join("\n")
                textFormat: modelData.styled !== "" ? Text.StyledText : Text.PlainText
                color: modelData.colour
                // On a picture each glyph is outlined in the opposite tone.
                style: view.layout.outlined ? Text.Outline : Text.Normal
                styleColor: view.layout.outline
                font.family: modelData.family
                font.weight: modelData.weight
                font.pixelSize: Math.max(1, Math.round(modelData.pixelSize * view.unit))
                lineHeightMode: Text.FixedHeight
                lineHeight: modelData.lineHeight * view.unit
                wrapMode: Text.NoWrap
                // A display whose hinting makes a line a little wider than laid out shrinks it
                // rather than cut it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 1
                horizontalAlignment: view.layout.alignLeft ? Text.AlignLeft : Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: wholeText
            }
        }

        // The line's place at the foot of the safe area, right-aligned.
        Text {
            readonly property var row: view.layout.place

            objectName: view.names.place
            visible: view.placeShown && row.lines.length > 0
            x: view.layout.safe.x * view.unit
            y: row.top * view.unit
            width: view.layout.safe.width * view.unit
            text: row.text
            color: row.colour
            style: view.layout.outlined ? Text.Outline : Text.Normal
            styleColor: view.layout.outline
            font.family: row.family
            font.weight: row.weight
            font.pixelSize: Math.max(1, Math.round(row.pixelSize * view.unit))
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: "Place: " + text
        }
    }
}
