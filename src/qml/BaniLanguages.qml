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
        options: Preferences.baniLengthList
        current: Preferences.chosenBaniLength
        hint: "Short"
        onChosen: option => Preferences.chooseBaniLength(option)
    }

    SettingHeading { text: "LANGUAGE SETTINGS" }

    SettingDropdown {
        width: baniLanguages.width
        label: "Translation Language"
        options: Preferences.languageList
        titles: Preferences.languageTitles
        current: Preferences.chosenLanguage
        hint: "English"
        onChosen: option => Preferences.chooseLanguage(option)
    }

    SettingDropdown {
        width: baniLanguages.width
        label: "Transliteraion Language"
        options: Preferences.transliterationList
        current: Preferences.chosenTransliteration
        hint: "English"
        onChosen: option => Preferences.chooseTransliteration(option)
    }
}
