import QtQuick
import Tarvik

// The settings preview: a fixed sample line laid out as the hall's slide with the present sizes,
// alignment, translation language, next-line setting, layout choices and background.
SlideView {
    layout: CurrentSlide.sampleLayout
    background: CurrentSlide.sample.background
    names: ({
        "box": "previewBox", "announcement": "previewAnnouncement", "gurbani": "previewGurbani",
        "translation": "previewTranslation", "punjabi": "previewPunjabi", "roman": "previewRoman",
        "nextLine": "previewNextLine", "place": "previewPlace"
    })
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide preview"
}
