import QtQuick
import Tarvik

// The app settings section: the congregation output's display, and five switches, two of which
// act elsewhere.
Column {
    id: appSettings

    Accessible.role: Accessible.Grouping
    Accessible.name: "App Settings"

    SettingHeading { text: "APP SETTINGS" }

    SettingDropdown {
        readonly property var choices: SlideOutput.choices

        objectName: "outputDisplay"
        width: appSettings.width
        label: "Output display"
        options: choices.map(choice => choice.key)
        titles: choices.map(choice => choice.label)
        current: SlideOutput.choice
        currentTitle: titles[options.indexOf(SlideOutput.choice)] ?? SlideOutput.choice
        onChosen: option => SlideOutput.choice = option
    }

    Text {
        objectName: "outputState"
        width: appSettings.width
        text: SlideOutput.state
        font.pixelSize: 12
        color: "#666666"
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SettingSwitch {
        width: appSettings.width
        label: "Quick Tools"
        checked: DropdownModel.quickSwitch
        onToggled: on => SettingsActions.setQuickTools(on)
    }

    SettingSwitch {
        width: appSettings.width
        label: "Shortcut Tray"
        checked: DropdownModel.shortcutSwitch
        onToggled: on => SettingsActions.setShortcutTray(on)
    }

    SettingSwitch {
        width: appSettings.width
        label: "Live Feed Text Files"
        checked: DropdownModel.liveSwitch
        onToggled: on => DropdownModel.doliveswitch(on)
    }

    SettingHeading { text: "OTHER OPTIONS" }

    SettingSwitch {
        width: appSettings.width
        label: "Limit Changelog"
        note: "Only see changelog once per version"
        checked: DropdownModel.limitsSwitch
        onToggled: on => DropdownModel.dolimits(on)
    }

    SettingSwitch {
        width: appSettings.width
        label: "Collect Statistics"
        checked: DropdownModel.collectSwitch
        onToggled: on => DropdownModel.docollect(on)
    }
}
