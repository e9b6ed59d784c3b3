import QtQuick
import Tarvik

// The single display's full-window slide: the hall's slide in the hall's shape, with the quick
// tools in its top-left corner.
Item {
    id: quickTools

    objectName: "quickTools"
    Accessible.role: Accessible.Pane
    Accessible.name: "Single display slide"

    SlideView {
        anchors.fill: parent
        names: ({
            "box": "quickBox", "announcement": "quickAnnouncement", "gurbani": "quickGurbani",
            "translation": "quickTranslation", "punjabi": "quickPunjabi", "roman": "quickRoman",
            "nextLine": "quickNextLine", "place": "quickPlace"
        })
    }

    QuickToolsPanel {
        view: QuickToolActions.SingleDisplay
        visible: SlideLook.quickToolsShown
    }
}
