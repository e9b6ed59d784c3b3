import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// A tappable picture of the side bar; round pictures sit on a white disc.
AbstractButton {
    id: sideBarPicture

    property string picture
    property bool round: false

    width: 72
    height: 72
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: sideBarPicture.round ? width / 2 : 8
        color: sideBarPicture.hovered ? "#33FFFFFF" : "transparent"
    }

    contentItem: Image {
        source: Assets.url(sideBarPicture.picture)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
