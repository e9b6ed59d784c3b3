import QtQuick
import QtQuick.Controls.Basic
import Tarvik

ApplicationWindow {
    id: window

    // Set once the operator has chosen to quit while the output was live.
    property bool quitConfirmed: false

    // The free area of the display the window first opens on, given by the host. The window asks
    // for 1280 x 800 and opens no larger than that area: a window manager opens a window too large
    // for the primary display on a larger one beside it, the projector.
    property rect openingArea: Qt.rect(0, 0, 1280, 800)

    width: Math.min(1280, openingArea.width)
    height: Math.min(800, openingArea.height)
    visible: true
    title: "Tarvik"
    color: "white"
    locale: Qt.locale("en_US")

    palette.highlight: Theme.accent
    palette.highlightedText: "white"
    palette.window: "white"
    palette.base: "white"

    // The close button, the window manager and Ctrl+Q all close here. While the congregation
    // output is live (the slide or black on a display), quitting would take it from the hall
    // without warning: the operator is asked first.
    onClosing: close => {
        if (quitConfirmed || !SlideOutput.live)
            return
        close.accepted = false
        quitConfirmation.open()
    }

    HomeScreen {
        anchors.fill: parent
    }

    Popup {
        id: quitConfirmation

        objectName: "quitConfirmation"
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        padding: 16
        // Focused as from the keyboard, so that it wears its focus mark: Enter uses it.
        onOpened: quitButton.forceActiveFocus(Qt.TabFocusReason)

        Column {
            spacing: 12
            Accessible.role: Accessible.Dialog
            Accessible.name: "Quit Tarvik?"

            Text {
                text: "Quit Tarvik? The congregation output on " + SlideOutput.displayName
                      + " closes with it."
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                spacing: 8

                QuitChoice {
                    id: quitButton

                    objectName: "confirmQuit"
                    text: "Quit"
                    onClicked: {
                        window.quitConfirmed = true
                        quitConfirmation.close()
                        window.close()
                    }
                }

                QuitChoice {
                    objectName: "cancelQuit"
                    text: "Cancel"
                    onClicked: quitConfirmation.close()
                }
            }
        }
    }

    // Enter uses the button that has the focus (Quit when the question opens), as Space does.
    component QuitChoice: Button {
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
}
