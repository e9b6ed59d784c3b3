import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tarvik

// The app settings section: the congregation output's display, the switches that show the quick
// tools and the single display's shortcut tray (its panel of tool tabs), the other switches, the
// browser output, the version and data credits, and the reset of every kept setting, asked for
// again before it is done.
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
        color: Theme.noteText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SettingSwitch {
        width: appSettings.width
        label: "Quick Tools"
        checked: SlideLook.quickToolsShown
        onToggled: on => SettingsActions.setQuickTools(on)
    }

    SettingSwitch {
        width: appSettings.width
        label: "Shortcut Tray"
        checked: SingleDisplayTabs.display
        onToggled: on => SettingsActions.setShortcutTray(on)
    }

    LiveFeedSettings {
        width: appSettings.width
    }

    BrowserOutputSettings {
        width: appSettings.width
    }

    SettingHeading { text: "OTHER OPTIONS" }

    SettingSwitch {
        width: appSettings.width
        label: "Limit Changelog"
        note: "Only see changelog once per version"
        checked: Preferences.limitChangelog
        onToggled: on => Preferences.setLimitChangelog(on)
    }

    ServiceLogSettings {
        width: appSettings.width
    }

    SettingHeading { text: "ABOUT" }

    Repeater {
        model: [
            "Tarvik " + AboutTarvik.version,
            "Data: Shabad OS database (" + AboutTarvik.dataPackage + ")",
            "Gurbani is in the public domain. The English translation (Dr. Sant Singh Khalsa), the "
                + "Spanish translation (SikhNet), the Punjabi teeka (Prof. Sahib Singh) and the "
                + "transliterations come from the Shabad OS database and keep their sources' terms; "
                + "the database's own work is under the Creative Commons Attribution-ShareAlike "
                + "4.0 licence."
        ]

        Text {
            required property string modelData

            width: appSettings.width
            bottomPadding: 4
            text: modelData
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Theme.settingsText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Button {
        objectName: "showWhatsNew"
        text: "What's new"
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()
        onClicked: WhatsNew.show()
    }

    SettingHeading { text: "SAVED SETTINGS" }

    Item {
        width: appSettings.width
        height: 50

        Text {
            anchors.left: parent.left
            anchors.right: resetButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Every setting and the history"
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: Theme.settingsText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Button {
            id: resetButton

            objectName: "resetSettings"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Reset to defaults"
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: resetConfirm.open()
        }
    }

    Text {
        objectName: "storeState"
        width: appSettings.width
        text: SettingsStore.status.line
        font.pixelSize: 12
        color: SettingsStore.status.troubled ? Theme.warning : Theme.noteText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Asks before every kept setting goes back to its default and the history is emptied.
    Popup {
        id: resetConfirm

        objectName: "resetConfirm"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 16

        Column {
            spacing: 12
            Accessible.role: Accessible.Dialog
            Accessible.name: "Reset to defaults"

            Text {
                text: "Reset every setting to its default and clear the history?"
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                spacing: 8

                Button {
                    objectName: "confirmReset"
                    text: "Reset"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: {
                        resetConfirm.close()
                        SettingsStore.resetToDefaults()
                    }
                }

                Button {
                    objectName: "cancelReset"
                    text: "Cancel"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: resetConfirm.close()
                }
            }
        }
    }
}
