import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A short notice at the foot of the window when the settings file could not be read, kept or
// saved: shown the first time each kind of trouble occurs, until the operator closes it. The
// settings store decides what it says and when; the App Settings line keeps the trouble in view.
Rectangle {
    id: storeNotice

    readonly property string message: SettingsStore.status.notice

    objectName: "storeNotice"
    visible: message !== ""
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 24
    width: Math.min(640, parent.width - 48)
    height: Math.max(messageText.implicitHeight, closeButton.implicitHeight) + 24
    radius: 6
    color: "#FFF3E0"
    border.color: Theme.warning
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Text {
        id: messageText

        objectName: "storeNoticeText"
        anchors.left: parent.left
        anchors.right: closeButton.left
        anchors.margins: 12
        anchors.verticalCenter: parent.verticalCenter
        text: storeNotice.message
        color: Theme.warning
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Button {
        id: closeButton

        objectName: "closeStoreNotice"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "Close"
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: "Close the settings notice"
        Accessible.onPressAction: clicked()
        onClicked: SettingsStore.status.dismissNotice()
    }
}
