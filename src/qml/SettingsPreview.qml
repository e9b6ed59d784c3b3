import QtQuick
import Tarvik

// The settings preview: a fixed sample line drawn with the slide's present sizes, alignment,
// translation language, next-line setting and background, every row shown at the slide's sizes
// whatever the window's width.
SlideView {
    snapshot: CurrentSlide.sample
    wide: true
    topGap: 0
    gap: 8
    nextLineGap: 8
    horizontalMargin: 12
    verticalMargin: 12
    centred: true
    textColour: "#424242"
    textWeight: Font.Bold
    names: ({
        "announcement": "previewAnnouncement", "column": "previewRows", "gurbani": "previewGurbani",
        "translation": "previewTranslation", "punjabi": "previewPunjabi", "roman": "previewRoman",
        "nextLine": "previewNextLine"
    })
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide preview"
}
