import QtQuick
import Tarvik

// The slide layout section: font size sliders, next line and left alignment, the vishraam
// block and the auto play block.
Column {
    id: slideLayout

    Accessible.role: Accessible.Grouping
    Accessible.name: "Slide Layout"

    SettingHeading { text: "FONT SIZES" }

    Repeater {
        model: [
            { label: "Bani", note: "(Default: 9)", eye: false },
            { label: "Translation", note: "(Default: 5)", eye: true },
            { label: "Transliteration", note: "(Default: 4)", eye: true },
            { label: "Punjabi Teeka", note: "(Default: 4)", eye: true },
            { label: "Announcements", note: "(Default: 7)", eye: false }
        ]

        FontSliderLine {
            required property var modelData
            required property int index

            width: slideLayout.width
            slider: index
            label: modelData.label
            note: modelData.note
            eye: modelData.eye
            position: SlideContent.sliderPositions[index]
        }
    }

    SettingHeading { text: "DISPLAY OPTIONS" }

    SettingSwitch {
        width: slideLayout.width
        label: "NextLine"
        checked: SlideContent.nextLineVisible
        onToggled: on => SlideContent.setNextLineVisible(on)
    }

    SettingSwitch {
        width: slideLayout.width
        label: "Left-Align"
        checked: SlideLook.textAlignLeft
        onToggled: on => SlideLook.setTextAlignLeft(on)
    }

    ShowVishraam { width: slideLayout.width }

    SettingHeading { text: "AUTOPLAY OPTIONS" }

    AutoPlay { width: slideLayout.width }
}
