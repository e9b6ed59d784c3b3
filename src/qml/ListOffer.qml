import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The offer of the followed list's next item, shown after PageDown on the last line of a shabad:
// PageDown again, or Enter on "Open", opens it; "Not now" or any other step withdraws it. It also
// opens every item asked for as a history row opens.
Rectangle {
    id: listOffer

    // Where the focus goes when the offer is gone.
    signal done()

    objectName: "listOffer"
    visible: ListActions.offer !== ""
    width: offerRow.implicitWidth + 24
    height: 48
    radius: 6
    color: Theme.gurbaniBlue
    Accessible.role: Accessible.AlertMessage
    Accessible.name: ListActions.offer

    onVisibleChanged: {
        if (visible)
            openButton.forceActiveFocus()
        else if (openButton.activeFocus || notNowButton.activeFocus)
            listOffer.done()
    }

    Connections {
        target: ListActions

        function onOpenRequested(entry) {
            DeskActions.reopen(entry)
        }
    }

    Row {
        id: offerRow

        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: ListActions.offer
            color: "white"
            font.family: "Noto Sans Gurmukhi"
            font.pixelSize: 15
            Accessible.ignored: true
        }

        Button {
            id: openButton

            objectName: "openOffered"
            text: "Open"
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Open " + ListActions.offer
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: ListActions.shabadStep(true)
        }

        Button {
            id: notNowButton

            objectName: "declineOffered"
            text: "Not now"
            focusPolicy: Qt.StrongFocus
            Accessible.name: text
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: ListActions.withdrawOffer()
        }
    }
}
