import QtQuick
import Tarvik

// A fixed sample line drawn with the slide's present sizes, alignment, translation language,
// next-line setting and background.
Rectangle {
    id: preview

    // One sample per translation field.
    readonly property var translationSamples: ({
        "english": "Whatever devotees asks from their Master, He blesses them with that very thing.",
        "spanish": "Cualquier cosa que los devotos le pidan a su Maestro, Él los bendice con eso mismo.",
        "french": "Tout ce que les dévots demandent à leur Maître, Il les en bénit.",
        "gujarati": "ભક્તો તેમના ગુરુ પાસે જે કંઈ માંગે છે, તે તેમને આશીર્વાદ આપે છે.",
        "odia": "ଭକ୍ତମାନେ ସେମାନଙ୍କ ଗୁରୁଙ୍କଠାରୁ ଯାହା ପଚାରନ୍ତି, ସେ ସେମାନଙ୍କୁ ସେହି ଜିନିଷ ଦ୍ୱାରା ଆଶୀର୍ବାଦ କରନ୍ତି |",
        "arabic": "كل ما يطلبه المحبون من سيدهم ، فإنه يباركهم بهذا الشيء بالذات.",
        "telugu": "భక్తులు తమ గురువును ఏది అడిగినా, ఆ విషయాన్ని వారికి అనుగ్రహిస్తాడు."
    })
    readonly property string translation: translationSamples[DropdownModel.translationField]
    readonly property int rowAlignment: MyModel.textAlignLeft ? Text.AlignLeft
                                                                : Text.AlignHCenter

    color: "white"
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide preview"

    BackgroundPicture { anchors.fill: parent }

    Flickable {
        id: rows

        anchors.fill: parent
        anchors.margins: 12
        contentHeight: rowColumn.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rowColumn

            objectName: "previewRows"
            width: rows.width
            y: Math.max(0, (rows.height - height) / 2)
            spacing: 8

            PreviewRow {
                objectName: "previewGurbani"
                text: "ਜੋ ਮਾਗਹਿ ਠਾਕੁਰ ਅਪੁਨੇ ਤੇ ਸੋਈ ਸੋਈ ਦੇਵੈ ॥"
                color: "#225398"
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: page2viewModel.gurbaniFontSize
            }
            PreviewRow {
                objectName: "previewTranslation"
                text: preview.translation
                font.pixelSize: page2viewModel.translationFontSize
            }
            PreviewRow {
                objectName: "previewPunjabi"
                text: "ਪ੍ਰਭੂ ਦੇ ਦਾਸ ਆਪਣੇ ਪ੍ਰਭੂ ਪਾਸੋਂ ਜੋ ਕੁਝ ਮੰਗਦੇ ਹਨ ਉਹ ਉਹੀ ਕੁਝ ਉਹਨਾਂ ਨੂੰ ਦੇਂਦਾ ਹੈ।"
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: page2viewModel.punjabiFontSize
            }
            PreviewRow {
                objectName: "previewRoman"
                text: "jo maageh thaakur apunay tay so-ee so-ee dayvai."
                font.pixelSize: page2viewModel.romanFontSize
            }
            PreviewRow {
                objectName: "previewNextLine"
                visible: page2viewModel.nextLineVisible
                text: "ਨਾਨਕ ਦਾਸੁ ਮੁਖ ਤੇ ਜੋ ਬੋਲੈ ਈਹਾ ਊਹਾ ਸਚੁ ਹੋਵੈ ॥੨॥੧੪॥੪੫॥"
                color: Qt.rgba(0x22 / 255, 0x53 / 255, 0x98 / 255, 0.6)
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: page2viewModel.gurbaniFontSize
            }
        }
    }

    component PreviewRow: Text {
        width: rowColumn.width
        horizontalAlignment: preview.rowAlignment
        wrapMode: Text.WordWrap
        color: "#424242"
        font.bold: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
