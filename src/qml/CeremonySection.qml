import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// One ceremony: a title bar, an optional switch of its option, and three theme tiles, each of
// which sets its theme and opens the ceremony's reading.
Item {
    id: section

    property string title
    property int ceremony
    property string switchLabel
    property bool switchOn
    // An option the data cannot serve shows off, disabled, marked "(not in the data)".
    property bool switchAvailable: true
    // A short line under the switch saying what it does now.
    property string switchNote
    property string picture

    signal switchToggled(bool on)

    objectName: "ceremonySection"
    readonly property real windowHeight: Window.height

    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Rectangle {
        id: titleBar

        width: parent.width
        height: 34
        gradient: DeskGradient {}

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: section.title
            color: "white"
            font.family: "Noto Sans Gurmukhi"
            font.pixelSize: 18
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Row {
        anchors.top: titleBar.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.leftMargin: 16
        spacing: 32

        Column {
            visible: section.switchLabel !== ""
            height: section.windowHeight / 10
            spacing: 4

            Text {
                text: section.switchAvailable ? section.switchLabel
                                              : section.switchLabel + " (not in the data)"
                color: "white"
                font.pixelSize: 15
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Switch {
                objectName: "ceremonySwitch"
                palette.dark: Theme.accent
                palette.midlight: Theme.border
                enabled: section.switchAvailable
                checked: section.switchOn
                onToggled: section.switchToggled(checked)
                Accessible.name: section.switchLabel
                Accessible.description: section.switchAvailable ? section.switchNote
                                                                : "Not in the data"
            }

            Text {
                visible: text !== ""
                text: section.switchAvailable ? section.switchNote : ""
                color: "white"
                font.pixelSize: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Column {
            height: section.windowHeight / 7.5
            spacing: 6

            Text {
                text: "Choose a theme to launch"
                color: "white"
                font.pixelSize: 15
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                spacing: 12

                ThemeTile {
                    objectName: "lightTile"
                    label: "Light"
                    picture: "assets/images/white.jpg"
                    Accessible.name: "Light theme for " + section.title
                    onClicked: {
                        OverlayActions.chooseTheme("assets/images/white.jpg")
                        DeskActions.launchCeremony(section.ceremony)
                    }
                }

                ThemeTile {
                    objectName: "pictureTile"
                    picture: section.picture
                    Accessible.name: "Picture theme for " + section.title
                    onClicked: {
                        OverlayActions.chooseTheme(section.picture)
                        DeskActions.launchCeremony(section.ceremony)
                    }
                }

                ThemeTile {
                    objectName: "currentTile"
                    label: "Current Theme"
                    picture: SlideLook.backgroundImage
                    Accessible.name: "Current Theme"
                    onClicked: {
                        OverlayActions.closeCeremonies()
                        DeskActions.launchCeremony(section.ceremony)
                    }
                }
            }
        }
    }
}
