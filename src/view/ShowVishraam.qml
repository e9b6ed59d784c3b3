import QtQuick
import Tarvik

// The vishraam block: the "Show Vishraams" switch and, while its panel is open, the vishraam
// style and source.
Item {
    id: showvishraam

    height: DropdownModel.vishraamPanelHeight
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: "Vishraams"

    Column {
        width: parent.width

        SettingSwitch {
            width: parent.width
            label: "Show Vishraams"
            checked: DropdownModel.leftSwitch
            onToggled: on => SettingsActions.setShowVishraams(on)
        }

        Column {
            width: parent.width
            visible: DropdownModel.vishraamPanelOpen

            SettingDropdown {
                width: parent.width
                label: "Vishraam Options"
                options: DropdownModel.vishraamOptionList
                current: DropdownModel.visOption
                hint: "Colored Word"
                onChosen: option => DropdownModel.dovisOptions(option)
            }

            SettingDropdown {
                width: parent.width
                label: "Vishraam Source"
                options: DropdownModel.vishraamSourceList
                current: DropdownModel.visSource
                hint: "STTM 2"
                onChosen: option => DropdownModel.dovisSource(option)
            }
        }
    }
}
