import QtQuick
import Tarvik

// The single display's full-window slide: the current slide centred, at the single display's own
// sizes and spacing, never left-aligned, in English whatever the chosen language and without the
// next line, with the quick tools in its top-left corner.
Item {
    id: quickTools

    objectName: "quickTools"
    Accessible.role: Accessible.Pane
    Accessible.name: "Single display slide"

    SlideView {
        anchors.fill: parent
        quickSizes: true
        narrowRowSize: 15
        announcementSize: 25
        topGap: wide ? 80 : 50
        gap: wide ? 60 : 30
        showsNextLine: false
        englishTranslation: true
        horizontalMargin: 20
        verticalMargin: 0
        centred: true
        alignLeft: false
        textWeight: Font.Normal
        latinFamily: "Noto Sans Gurmukhi"
        names: ({
            "announcement": "quickAnnouncement", "column": "quickLines", "gurbani": "quickGurbani",
            "translation": "quickTranslation", "punjabi": "quickPunjabi", "roman": "quickRoman",
            "nextLine": "quickNextLine"
        })
    }

    QuickToolsPanel {
        view: QuickToolActions.SingleDisplay
        visible: !SlideLook.toolsHidden
    }
}
