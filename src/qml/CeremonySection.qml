import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// One ceremony: a title bar, an optional switch that always shows on, and three theme tiles.
Item {
    id: section

    property string title
    property string switchLabel
    property string picture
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
                text: section.switchLabel
                color: "white"
                font.pixelSize: 15
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Switch {
                objectName: "ceremonySwitch"
                palette.dark: Theme.accent
                palette.midlight: Theme.border
                checked: true
                // The ceremony options are not adjustable yet: the switch always shows on.
                onToggled: checked = true
                Accessible.name: section.switchLabel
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
                    onClicked: OverlayActions.chooseTheme("assets/images/white.jpg")
                }

                ThemeTile {
                    objectName: "pictureTile"
                    picture: section.picture
                    Accessible.name: "Picture theme for " + section.title
                    onClicked: OverlayActions.chooseTheme(section.picture)
                }

                ThemeTile {
                    objectName: "currentTile"
                    label: "Current Theme"
                    picture: SlideLook.backgroundImage
                    Accessible.name: "Current Theme"
                    onClicked: OverlayActions.closeCeremonies()
                }
            }
        }
    }
}
