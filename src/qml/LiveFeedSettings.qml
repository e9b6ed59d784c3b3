import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Tarvik

// The live feed text files: the switch, the folder they go into with its two buttons, and what
// the files are doing or why they cannot be written.
Column {
    id: liveFeedSettings

    Accessible.role: Accessible.Grouping
    Accessible.name: "Live Feed Text Files"

    SettingSwitch {
        objectName: "liveFeedFiles"
        width: liveFeedSettings.width
        label: "Live Feed Text Files"
        checked: Preferences.liveFeedFiles
        onToggled: on => Preferences.setLiveFeedFiles(on)
    }

    Text {
        objectName: "liveFeedFolder"
        width: liveFeedSettings.width
        text: "Folder: " + LiveFeedFiles.folder
        font.pixelSize: 12
        color: Theme.noteText
        wrapMode: Text.WrapAnywhere
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        spacing: 8
        topPadding: 4
        bottomPadding: 4

        Button {
            objectName: "chooseLiveFeedFolder"
            text: "Choose folder…"
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: folderDialog.open()
        }

        Button {
            objectName: "openLiveFeedFolder"
            text: "Open folder"
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: LiveFeedFiles.openFolder()
        }
    }

    Text {
        objectName: "liveFeedState"
        width: liveFeedSettings.width
        visible: text !== ""
        text: LiveFeedFiles.state
        font.pixelSize: 12
        color: LiveFeedFiles.troubled ? Theme.warning : Theme.noteText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FolderDialog {
        id: folderDialog

        title: "Live feed folder"
        currentFolder: LiveFeedFiles.folderUrl
        onAccepted: LiveFeedFiles.chooseFolder(selectedFolder)
    }
}
