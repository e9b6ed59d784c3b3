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
            position: [MyModel.value1, MyModel.value2, MyModel.value3, MyModel.value4,
                       MyModel.value5][index]
        }
    }

    SettingHeading { text: "DISPLAY OPTIONS" }

    SettingSwitch {
        width: slideLayout.width
        label: "NextLine"
        checked: page2viewModel.nextLineVisible
        onToggled: on => page2viewModel.setNextLineVisible(on)
    }

    SettingSwitch {
        width: slideLayout.width
        label: "Left-Align"
        checked: DropdownModel.alignSwitch
        onToggled: on => SettingsActions.setLeftAlign(on)
    }

    ShowVishraam { width: slideLayout.width }

    SettingHeading { text: "AUTOPLAY OPTIONS" }

    AutoPlay { width: slideLayout.width }
}
