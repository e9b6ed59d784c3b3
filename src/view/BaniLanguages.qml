import QtQuick
import Tarvik

// The bani and languages section: bani length, translation and transliteration languages.
Column {
    id: baniLanguages

    Accessible.role: Accessible.Grouping
    Accessible.name: "Bani & Languages"

    SettingHeading { text: "BANI SETTINGS" }

    SettingDropdown {
        width: baniLanguages.width
        label: "Bani Length"
        options: DropdownModel.baniLengthList
        current: DropdownModel.selectedItem
        hint: "Short"
        onChosen: option => DropdownModel.doselectedItem(option)
    }

    SettingHeading { text: "LANGUAGE SETTINGS" }

    SettingDropdown {
        width: baniLanguages.width
        label: "Translation Language"
        options: DropdownModel.languageList
        titles: DropdownModel.languageTitles
        current: DropdownModel.selectedLang
        hint: "English"
        onChosen: option => DropdownModel.doselectedlang(option)
    }

    SettingDropdown {
        width: baniLanguages.width
        label: "Transliteraion Language"
        options: DropdownModel.transliterationList
        current: DropdownModel.selectedLiteration
        hint: "English"
        onChosen: option => DropdownModel.doselectliteration(option)
    }
}
