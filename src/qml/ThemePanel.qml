import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Templates as T
import Tarvik

// Colours, built-in backgrounds, special conditions and the user's own background images.
Column {
    id: themePanel

    readonly property real tileWidth: (width - 2 * 8) / 3
    readonly property real tileHeight: tileWidth * 0.6
    property alias fileDialog: imageDialog

    spacing: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: "Themes"

    SettingHeading { text: "Colors" ; font.capitalization: Font.MixedCase }

    Row {
        spacing: 8
        TextTile { text: "Light"; scheme: 0 }
        TextTile { text: "Dark"; dark: true; scheme: 1 }
    }

    SettingHeading { text: "Backgrounds"; font.capitalization: Font.MixedCase }

    Grid {
        columns: 3
        spacing: 8

        Repeater {
            model: ["assets/images/5.jpg", "assets/images/1.jpg", "assets/images/6.jpg",
                    "assets/images/background5.png", "assets/images/background6.png",
                    "assets/images/background4.png"]

            ImageTile {
                required property string modelData

                path: modelData
                name: "Background " + modelData.split("/").pop()
            }
        }
    }

    SettingHeading { text: "Special Conditions"; font.capitalization: Font.MixedCase }

    Row {
        spacing: 8
        TextTile { text: "High\nContrast"; scheme: 2 }
        TextTile { text: "Low Light"; dark: true; scheme: 3 }
    }

    SettingHeading { text: "Custom Backgrounds"; font.capitalization: Font.MixedCase }

    Grid {
        objectName: "customGrid"
        visible: BackgroundImages.listed
        columns: 3
        spacing: 8

        Repeater {
            objectName: "customImages"
            model: BackgroundImages.fileList

            ImageTile {
                id: userTile

                required property string modelData
                readonly property string fileName: modelData.split("/").pop()

                path: modelData
                name: "Custom background " + fileName
                decodable: SettingsActions.isImage(modelData)

                Rectangle {
                    objectName: "deleteImage"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 3
                    width: 22
                    height: 22
                    radius: 11
                    color: "#E53935"
                    Accessible.role: Accessible.Button
                    Accessible.name: "Delete " + userTile.fileName
                    Accessible.onPressAction: BackgroundImages.requestDelete(userTile.modelData)
                    // Space and Enter press it once Tab reached it.
                    readonly property bool takesSpaceAndEnter: true
                    activeFocusOnTab: true
                    Keys.onSpacePressed: BackgroundImages.requestDelete(userTile.modelData)
                    Keys.onReturnPressed: BackgroundImages.requestDelete(userTile.modelData)
                    Keys.onEnterPressed: BackgroundImages.requestDelete(userTile.modelData)

                    Text {
                        anchors.centerIn: parent
                        text: "✕"
                        color: "white"
                        font.pixelSize: 12
                        font.bold: true
                        Accessible.ignored: true
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: BackgroundImages.requestDelete(userTile.modelData)
                    }
                }
            }
        }
    }

    Button {
        objectName: "newImage"
        text: "New Image"
        onClicked: imageDialog.open()
        Accessible.name: text
        Accessible.onPressAction: imageDialog.open()
    }

    Text {
        objectName: "imageMessage"
        width: themePanel.width
        visible: text !== ""
        text: BackgroundImages.imageMessage
        color: Theme.warning
        wrapMode: Text.Wrap
        font.pixelSize: 13
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    FileDialog {
        id: imageDialog

        title: "New Image"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images (*.bmp *.gif *.jpeg *.jpg *.png)"]
        onAccepted: SettingsActions.addImage(selectedFile)
    }

    // Asks before a user image is deleted; it stays open until one of its buttons is used.
    Popup {
        objectName: "deleteConfirm"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        visible: BackgroundImages.pendingDelete !== ""
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 16

        Column {
            spacing: 12
            Accessible.role: Accessible.Dialog
            Accessible.name: "Delete image"

            Text {
                text: "Delete “" + BackgroundImages.pendingDelete.split("/").pop() + "”?"
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                spacing: 8

                DialogButton {
                    text: "Delete"
                    onClicked: BackgroundImages.confirmDelete()
                }

                DialogButton {
                    text: "Cancel"
                    onClicked: BackgroundImages.cancelDelete()
                }
            }
        }
    }

    component DialogButton: Button {
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()
    }

    // A colour scheme on a plain background (SlideLook's kLight 0, kDark 1, kHighContrast 2,
    // kLowLight 3); a tap makes it the slide's.
    component TextTile: Rectangle {
        id: schemeTile

        property alias text: label.text
        property bool dark: false
        property int scheme
        readonly property bool chosen: SlideLook.plainBackground
                                       && SlideLook.colourScheme === scheme

        width: themePanel.tileWidth
        height: themePanel.tileHeight
        color: dark ? "black" : "white"
        border.color: chosen ? Theme.accent : Theme.border
        border.width: chosen ? 3 : 1
        Accessible.role: Accessible.Button
        Accessible.name: label.text.replace("\n", " ")
        Accessible.checkable: true
        Accessible.checked: chosen
        Accessible.onPressAction: SettingsActions.chooseColourScheme(scheme)
        // Space and Enter choose it once Tab reached it.
        readonly property bool takesSpaceAndEnter: true
        activeFocusOnTab: true
        Keys.onSpacePressed: SettingsActions.chooseColourScheme(scheme)
        Keys.onReturnPressed: SettingsActions.chooseColourScheme(scheme)
        Keys.onEnterPressed: SettingsActions.chooseColourScheme(scheme)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: SettingsActions.chooseColourScheme(schemeTile.scheme)
        }

        Text {
            id: label

            anchors.fill: parent
            anchors.margins: 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            color: parent.dark ? "white" : "black"
            font.pixelSize: 14
            Accessible.ignored: true
        }
    }

    // A tile showing one background; a tap makes it the slide's background.
    component ImageTile: Rectangle {
        id: tile

        property string path
        property string name
        property bool decodable: true
        readonly property bool showsImage: decodable && picture.status !== Image.Error

        width: themePanel.tileWidth
        height: themePanel.tileHeight
        color: showsImage ? "#EEEEEE" : "#FFF3E0"
        border.color: SlideLook.backgroundImage === path ? Theme.accent : Theme.border
        border.width: SlideLook.backgroundImage === path ? 3 : 1
        Accessible.role: Accessible.Button
        Accessible.name: showsImage ? name : name + " (not an image)"
        Accessible.onPressAction: SettingsActions.chooseBackground(path)
        // Space and Enter choose it once Tab reached it.
        readonly property bool takesSpaceAndEnter: true
        activeFocusOnTab: true
        Keys.onSpacePressed: SettingsActions.chooseBackground(path)
        Keys.onReturnPressed: SettingsActions.chooseBackground(path)
        Keys.onEnterPressed: SettingsActions.chooseBackground(path)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: SettingsActions.chooseBackground(tile.path)
        }

        Image {
            id: picture

            anchors.fill: parent
            anchors.margins: 1
            visible: tile.showsImage
            source: tile.decodable ? Assets.url(tile.path) : ""
            sourceSize.width: 240
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            Accessible.ignored: true
        }

        Text {
            objectName: "notAnImage"
            anchors.fill: parent
            anchors.margins: 4
            visible: !tile.showsImage
            text: "⚠ Not an image\n" + tile.path.split("/").pop()
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideRight
            color: Theme.warning
            font.pixelSize: 11
            Accessible.role: Accessible.StaticText
            Accessible.name: "Not an image"
        }
    }
}
