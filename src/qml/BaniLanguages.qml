import QtQuick
import Tarvik

// The bani and languages section: bani length, translation and transliteration languages, the
// switch that shows the transliteration under the lines of the shabad pane and the search
// results, and the translators of the English translation and the Punjabi teeka where the data
// has several (Sri Guru Granth Sahib; other sources keep their one).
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

    SettingSwitch {
        objectName: "transliterationUnderLines"
        width: baniLanguages.width
        label: "Transliteration under Lines"
        checked: Preferences.transliterationUnderLines
        onToggled: on => Preferences.setTransliterationUnderLines(on)
    }

    SettingHeading { text: "TRANSLATORS" }

    SettingDropdown {
        objectName: "englishTranslator"
        width: baniLanguages.width
        label: "English Translation"
        options: Preferences.englishTranslatorList
        current: Preferences.englishTranslator
        onChosen: option => Preferences.chooseEnglishTranslator(option)
    }

    SettingDropdown {
        objectName: "teekaTranslator"
        width: baniLanguages.width
        label: "Punjabi Teeka"
        options: Preferences.teekaTranslatorList
        current: Preferences.teekaTranslator
        onChosen: option => Preferences.chooseTeekaTranslator(option)
    }
}
