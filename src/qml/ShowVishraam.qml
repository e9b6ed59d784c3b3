import QtQuick
import Tarvik

// The vishraam block: the "Show Vishraams" switch and, while its panel is open, the vishraam
// style and source.
Item {
    id: showvishraam

    height: Preferences.vishraamPanelHeight
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: "Vishraams"

    Column {
        width: parent.width

        SettingSwitch {
            width: parent.width
            label: "Show Vishraams"
            checked: Preferences.vishraamsShown
            onToggled: on => SettingsActions.setShowVishraams(on)
        }

        Column {
            width: parent.width
            visible: Preferences.vishraamPanelOpen

            SettingDropdown {
                width: parent.width
                label: "Vishraam Options"
                options: Preferences.vishraamOptionList
                current: Preferences.chosenVishraamOption
                hint: "Colored Word"
                onChosen: option => Preferences.chooseVishraamOption(option)
            }

            SettingDropdown {
                width: parent.width
                label: "Vishraam Source"
                options: Preferences.vishraamSourceList
                titles: Preferences.vishraamSourceTitles
                current: Preferences.chosenVishraamSource
                hint: "Shabad OS"
                onChosen: option => Preferences.chooseVishraamSource(option)
            }
        }
    }
}
