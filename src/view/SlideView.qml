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
    property real topGap: wide ? 40 : 20
    property real gap: wide ? 40 : 20
    property real nextLineGap: wide ? 35 : 25
    property bool showsNextLine: true
    // The English translation whatever language is chosen (the single display).
    property bool englishTranslation: false
    property real horizontalMargin: 15
    property real verticalMargin: 15
    // The rows sit in the middle of the height instead of from the top.
    property bool centred: false
    property bool alignLeft: snapshot.alignLeft
    property color textColour: snapshot.textColour
    property int textWeight: 600
    // The typeface of the translation and transliteration rows.
    property string latinFamily: Qt.application.font.family
    // The object names of the announcement, the scrolling column and the rows.
    property var names: ({
        "announcement": "announcement", "column": "lineColumn", "gurbani": "gurbaniRow",
        "translation": "translationRow", "punjabi": "punjabiRow", "roman": "romanRow",
        "nextLine": "nextLineRow"
    })

    // The size of a row under the Gurmukhi line: the slide's or the single display's, or the
    // fixed small size in a narrow window.
    function rowSize(slideSize, quickSize) {
        return wide ? (quickSizes ? quickSize : slideSize) : narrowRowSize
    }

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
        anchors.leftMargin: view.horizontalMargin
        anchors.rightMargin: view.horizontalMargin
        anchors.topMargin: view.verticalMargin
        anchors.bottomMargin: view.verticalMargin
        text: view.snapshot.announcement
        color: view.snapshot.gurbaniColour
        font.weight: 700
        font.family: "Noto Sans Gurmukhi"
        font.pixelSize: view.announcementSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        id: lineColumn

        objectName: view.names.column
        visible: view.snapshot.showingLine
        anchors.fill: parent
        anchors.leftMargin: view.horizontalMargin
        anchors.rightMargin: view.horizontalMargin
        anchors.topMargin: view.verticalMargin
        anchors.bottomMargin: view.verticalMargin
        contentWidth: width
        contentHeight: Math.max(height, rows.y + rows.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // The gaps stay when a row is hidden; the one before the next line only while it shows.
        Column {
            id: rows

            width: lineColumn.width
            y: view.centred ? Math.max(0, (lineColumn.height - height) / 2) : 0

            Item { width: 1; height: view.topGap }

            RowText {
                objectName: view.names.gurbani
                text: view.snapshot.gurbani
                color: view.snapshot.gurbaniColour
                font.weight: 700
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: view.gurbaniSize
            }

            Item { width: 1; height: view.gap }

            RowText {
                objectName: view.names.translation
                visible: view.englishTranslation ? view.snapshot.englishVisible
                                                 : view.snapshot.translationVisible
                text: view.englishTranslation ? view.snapshot.english : view.snapshot.translation
                font.family: view.latinFamily
                font.pixelSize: view.rowSize(view.snapshot.translationSize,
                                             view.snapshot.quickTranslationSize)
            }

            Item { width: 1; height: view.gap }

            RowText {
                objectName: view.names.punjabi
                visible: view.snapshot.punjabiVisible
                text: view.snapshot.punjabi
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: view.rowSize(view.snapshot.punjabiSize,
                                             view.snapshot.quickPunjabiSize)
            }

            Item { width: 1; height: view.gap }

            RowText {
                objectName: view.names.roman
                visible: view.snapshot.romanVisible
                text: view.snapshot.roman
                font.family: view.latinFamily
                font.pixelSize: view.rowSize(view.snapshot.romanSize,
                                             view.snapshot.quickRomanSize)
            }

            Item { width: 1; height: view.nextLineGap; visible: nextLineRow.visible }

            RowText {
                id: nextLineRow

                objectName: view.names.nextLine
                visible: view.showsNextLine && view.snapshot.nextLineVisible
                text: view.snapshot.nextLine
                color: view.snapshot.nextLineColour
                font.weight: 700
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: view.gurbaniSize
            }
        }
    }

    component RowText: Text {
        width: rows.width
        color: view.textColour
        font.weight: view.textWeight
        wrapMode: Text.Wrap
        horizontalAlignment: view.alignLeft ? Text.AlignLeft : Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
