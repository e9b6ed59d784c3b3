import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// "Ceremonies": three sections, each launching its reading with a light theme, its own picture
// or the current one.
Rectangle {
    id: ceremonies

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property real sectionHeight: OverlayActions.ceremonySectionHeight(windowHeight)

    objectName: "ceremonies"
    width: windowWidth - 100
    height: windowHeight
    color: Theme.overlayShade
    Accessible.role: Accessible.Dialog
    Accessible.name: "Ceremonies"

    // Keeps clicks and the wheel from reaching the workspace below.
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Item {
        id: titleRow

        width: parent.width
        height: 56

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: "Ceremonies"
            color: "white"
            font.pixelSize: 24
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        DeskIconButton {
            objectName: "closeCeremonies"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            symbol: "⊗"
            symbolSize: 30
            Accessible.name: "Close ceremonies"
            onClicked: OverlayActions.closeCeremonies()
        }
    }

    Flickable {
        anchors.top: titleRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: sections.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: sections

            width: parent.width

            // The data holds no English explanations of the Laavan: the switch says so and stays off.
            CeremonySection {
                width: sections.width
                height: ceremonies.sectionHeight
                title: "ਆਨੰਦ ਕਾਰਜ"
                ceremony: CeremonyOptions.AnandKaraj
                switchLabel: "English Explanations"
                switchAvailable: CeremonyOptions.explanationsInData
                switchOn: false
                picture: "assets/images/5.jpg"
            }

            CeremonySection {
                width: sections.width
                height: ceremonies.sectionHeight
                title: "ਅਨੰਦ ਸਾਹਿਬ ਅਤੇ ਸਲੋਕ"
                ceremony: CeremonyOptions.AnandSahib
                picture: "assets/images/1.jpg"
            }

            CeremonySection {
                width: sections.width
                height: ceremonies.sectionHeight
                title: "ਅਖੰਡ ਪਾਠ ਸਾਹਿਬ ਛੇੜਾ"
                ceremony: CeremonyOptions.AkhandPaath
                switchLabel: "Raagmala"
                switchOn: CeremonyOptions.raagmala
                switchNote: CeremonyOptions.raagmala ? "Read after the Mundavani"
                                                     : "Left out: Down stops before it"
                picture: "assets/images/6.jpg"
                onSwitchToggled: on => CeremonyOptions.raagmala = on
            }
        }
    }
}
