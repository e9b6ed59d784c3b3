import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// "What's new": this version's changes, in a card over the desk's corner that takes no keys from
// the operator; Close (or Escape on it) puts it away.
Rectangle {
    id: card

    visible: WhatsNew.shown
    width: Math.min(420, parent ? parent.width - 32 : 420)
    height: Math.min(content.implicitHeight + 32, parent ? parent.height - 32 : 600)
    radius: 8
    color: "white"
    border.color: Theme.noteText
    Accessible.role: Accessible.Pane
    Accessible.name: WhatsNew.title

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: content.implicitHeight
        clip: true

        Column {
            id: content

            width: parent.width
            spacing: 6

            Text {
                width: parent.width
                text: WhatsNew.title
                font.pixelSize: 17
                font.bold: true
                wrapMode: Text.Wrap
                color: Theme.settingsText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Repeater {
                model: WhatsNew.changes

                Text {
                    required property string modelData

                    width: content.width
                    text: "• " + modelData
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    color: Theme.settingsText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData
                }
            }

            Button {
                objectName: "closeWhatsNew"
                text: "Close"
                Accessible.role: Accessible.Button
                Accessible.name: "Close what's new"
                Accessible.onPressAction: clicked()
                Keys.onEscapePressed: clicked()
                onClicked: WhatsNew.close()
            }
        }
    }
}
