import QtQuick
import Tarvik

// The slide layout section: font size sliders, next line, left alignment, larivaar, where the
// rows sit and the safe area kept clear around them, the vishraam block and the auto play block.
Column {
    id: slideLayout

    Accessible.role: Accessible.Grouping
    Accessible.name: "Slide Layout"

    SettingHeading { text: "FONT SIZES" }

    Repeater {
        model: [
            { label: "Bani", note: "(Default: 13)", eye: false },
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

    SettingSwitch {
        width: slideLayout.width
        label: "Larivaar"
        note: "(words joined)"
        checked: SlideLook.larivaar
        onToggled: on => SlideLook.setLarivaar(on)
    }

    SettingSwitch {
        width: slideLayout.width
        visible: SlideLook.larivaar
        label: "Larivaar Assist"
        note: "(every other word coloured)"
        checked: SlideLook.larivaarAssist
        onToggled: on => SlideLook.setLarivaarAssist(on)
    }

    SettingSwitch {
        objectName: "placeOnOutput"
        width: slideLayout.width
        label: "Show Place"
        note: "(ang, source, pauri on the output)"
        checked: SlideLook.placeOnOutput
        onToggled: on => SlideLook.setPlaceOnOutput(on)
    }

    SettingSwitch {
        objectName: "placeInPane"
        width: slideLayout.width
        label: "Show Place in Slide Pane"
        checked: SlideLook.placeInPane
        onToggled: on => SlideLook.setPlaceInPane(on)
    }

    SettingSwitch {
        objectName: "dimBehindText"
        width: slideLayout.width
        label: "Dim Picture Behind Text"
        note: "(on a background picture)"
        checked: SlideLook.dimBehindText
        onToggled: on => SlideLook.setDimBehindText(on)
    }

    SettingDropdown {
        objectName: "slidePosition"
        width: slideLayout.width
        label: "Slide Position"
        options: ["0", "1", "2"]
        titles: ["Centre", "Top", "Lower third"]
        current: String(SlideLook.blockPlacement)
        currentTitle: titles[SlideLook.blockPlacement]
        onChosen: option => SlideLook.setBlockPlacement(Number(option))
    }

    SettingDropdown {
        objectName: "safeArea"
        width: slideLayout.width
        label: "Safe Area"
        options: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]
        titles: options.map(percent => percent + " %")
        current: String(SlideLook.safeAreaPercent)
        currentTitle: current + " %"
        onChosen: option => SlideLook.setSafeAreaPercent(Number(option))
    }

    ShowVishraam { width: slideLayout.width }

    SettingHeading { text: "AUTOPLAY OPTIONS" }

    AutoPlaySettings { width: slideLayout.width }
}
