import QtQuick
import Tarvik

// Draws one slide snapshot: the background, then the announcement centred, or the line's rows
// from the top down, or nothing. No operator controls. The defaults lay it out as the slide pane;
// the single display and the settings preview set the options where they differ.
Item {
    id: view

    // What to draw: the current slide, or the settings preview's sample.
    property var snapshot: CurrentSlide.snapshot
    // A narrow window draws every row at a fixed small size instead of the snapshot's.
    property bool wide: Window.width > 1000
    // The single display's own sizes.
    property bool quickSizes: false
    property real narrowRowSize: 10
    property real announcementSize: wide ? snapshot.announcementSize : 12
    readonly property real gurbaniSize: wide ? (quickSizes ? snapshot.quickGurbaniSize
                                                           : snapshot.gurbaniSize) : 12
    readonly property var spacing: wide ? CurrentSlide.wideSpacing : CurrentSlide.narrowSpacing
    property real topGap: spacing.topGap
    property real gap: spacing.gap
    property real nextLineGap: spacing.nextLineGap
    property bool showsNextLine: true
    // The English translation whatever language is chosen (the single display).
    property bool englishTranslation: false
    property real horizontalMargin: spacing.margin
    property real verticalMargin: spacing.margin
    // The rows sit in the middle of the height instead of from the top.
    property bool centred: false
    property bool alignLeft: snapshot.alignLeft
    property color textColour: snapshot.textColour
    property int textWeight: 600
    // The typeface of the translation and transliteration rows.
    property string latinFamily: Qt.application.font.family
    // The object names of the announcement, the column of rows and the rows.
    property var names: ({
        "announcement": "announcement", "column": "lineColumn", "gurbani": "gurbaniRow",
        "translation": "translationRow", "punjabi": "punjabiRow", "roman": "romanRow",
        "nextLine": "nextLineRow"
    })

    // Multiplies every size, gap and margin: the output window draws the slide at its own height
    // over a reference height, so the same settings give the same proportions on any display.
    property real sizeScale: 1
    // How the rows fit the slide: every row is drawn at factor times its size.
    readonly property real fitFactor: snapshot.announcing ? announcementFit.factor
                                                          : lineFit.factor
    // True when a row that should show was left out because even the smallest size was too big.
    readonly property bool rowsLeftOut: snapshot.showingLine
                                        && lineFit.shows.some((shown, i) => !shown && lineRows[i].shown)

    // The size of a row under the Gurmukhi line: the slide's or the single display's, or the
    // fixed small size in a narrow window.
    function rowSize(slideSize, quickSize) {
        return wide ? (quickSizes ? quickSize : slideSize) : narrowRowSize
    }

    function fitted(size, factor) {
        return Math.max(1, Math.round(size * factor))
    }

    readonly property real scaledMarginH: horizontalMargin * sizeScale
    readonly property real scaledMarginV: verticalMargin * sizeScale
    readonly property real boxWidth: Math.max(0, width - 2 * scaledMarginH)
    readonly property real boxHeight: Math.max(0, height - 2 * scaledMarginV)

    // The line's rows from the top down, at their chosen sizes; the gaps above the hidden rows
    // stay, the one above the next line only while it shows.
    readonly property var lineRows: [
        {
            "gap": topGap * sizeScale, "text": snapshot.gurbani, "family": "Noto Sans Gurmukhi",
            "weight": 700, "size": gurbaniSize * sizeScale, "shown": true, "keepsGap": true
        },
        {
            "gap": gap * sizeScale,
            "text": englishTranslation ? snapshot.english : snapshot.translation,
            "family": latinFamily, "weight": textWeight,
            "size": rowSize(snapshot.translationSize, snapshot.quickTranslationSize) * sizeScale,
            "shown": englishTranslation ? snapshot.englishVisible : snapshot.translationVisible,
            "keepsGap": true
        },
        {
            "gap": gap * sizeScale, "text": snapshot.punjabi, "family": "Noto Sans Gurmukhi",
            "weight": textWeight,
            "size": rowSize(snapshot.punjabiSize, snapshot.quickPunjabiSize) * sizeScale,
            "shown": snapshot.punjabiVisible, "keepsGap": true
        },
        {
            "gap": gap * sizeScale, "text": snapshot.roman, "family": latinFamily,
            "weight": textWeight,
            "size": rowSize(snapshot.romanSize, snapshot.quickRomanSize) * sizeScale,
            "shown": snapshot.romanVisible, "keepsGap": true
        },
        {
            "gap": nextLineGap * sizeScale, "text": snapshot.nextLine,
            "family": "Noto Sans Gurmukhi", "weight": 700, "size": gurbaniSize * sizeScale,
            "shown": showsNextLine && snapshot.nextLineVisible, "keepsGap": false
        }
    ]
    readonly property var lineFit: snapshot.showingLine
                                   ? SlideFit.fit(lineRows, boxWidth, boxHeight)
                                   : ({ "factor": 1, "shows": lineRows.map(row => row.shown) })
    readonly property var announcementFit: snapshot.announcing
        ? SlideFit.fit([{
            "gap": 0, "text": snapshot.announcement, "family": "Noto Sans Gurmukhi",
            "weight": 700, "size": announcementSize * sizeScale, "shown": true
        }], boxWidth, boxHeight)
        : ({ "factor": 1, "shows": [true] })

    clip: true

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    BackgroundPicture {
        anchors.fill: parent
        picture: view.snapshot.background
    }

    Text {
        objectName: view.names.announcement
        visible: view.snapshot.announcing
        anchors.fill: parent
        anchors.leftMargin: view.scaledMarginH
        anchors.rightMargin: view.scaledMarginH
        anchors.topMargin: view.scaledMarginV
        anchors.bottomMargin: view.scaledMarginV
        text: view.snapshot.announcement
        color: view.snapshot.gurbaniColour
        font.weight: 700
        font.family: "Noto Sans Gurmukhi"
        font.pixelSize: view.fitted(view.announcementSize * view.sizeScale, view.fitFactor)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        id: lineColumn

        objectName: view.names.column
        visible: view.snapshot.showingLine
        anchors.fill: parent
        anchors.leftMargin: view.scaledMarginH
        anchors.rightMargin: view.scaledMarginH
        anchors.topMargin: view.scaledMarginV
        anchors.bottomMargin: view.scaledMarginV
        clip: true

        Column {
            id: rows

            width: lineColumn.width
            y: view.centred ? Math.max(0, (lineColumn.height - height) / 2) : 0

            Repeater {
                model: [view.names.gurbani, view.names.translation, view.names.punjabi,
                    view.names.roman, view.names.nextLine]

                Column {
                    id: slot

                    required property int index
                    required property string modelData
                    readonly property var row: view.lineRows[index]
                    readonly property bool shown: view.lineFit.shows[index]

                    width: rows.width

                    Item {
                        width: 1
                        height: slot.shown || slot.row.keepsGap ? slot.row.gap * view.fitFactor : 0
                    }

                    Text {
                        objectName: slot.modelData
                        visible: slot.shown
                        width: rows.width
                        text: slot.row.text
                        color: slot.index === 0 ? view.snapshot.gurbaniColour
                             : slot.index === 4 ? view.snapshot.nextLineColour : view.textColour
                        font.family: slot.row.family
                        font.weight: slot.row.weight
                        font.pixelSize: view.fitted(slot.row.size, view.fitFactor)
                        wrapMode: Text.Wrap
                        horizontalAlignment: view.alignLeft ? Text.AlignLeft : Text.AlignHCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
