import QtQuick
import Tarvik

// The bani and languages section: the bani length the data holds, translation and transliteration languages, the
// switch that shows the transliteration under the lines of the shabad pane and the search
// results, and the translators of the English translation and the Punjabi teeka where the data
// has several (Sri Guru Granth Sahib; other sources keep their one).
Column {
    id: baniLanguages

    Accessible.role: Accessible.Grouping
    Accessible.name: "Bani & Languages"

    SettingHeading { text: "BANI SETTINGS" }

    // The data holds one length of each composition, so the line names it instead of offering
    // lengths to choose.
    Item {
        objectName: "baniLength"
        width: baniLanguages.width
        implicitHeight: 50
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: "Bani Length: as in the data"

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Bani Length"
            font.pixelSize: 15
            color: Theme.settingsText
            Accessible.ignored: true
        }

        Text {
            objectName: "baniLengthValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "as in the data"
            font.pixelSize: 15
            color: Theme.noteText
            Accessible.ignored: true
        }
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
