import QtQuick
import QtQuick.Controls.Basic
import Tarvik

ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Tarvik"
    color: "white"
    locale: Qt.locale("en_US")

    palette.highlight: "#FE3E26"
    palette.highlightedText: "white"
    palette.window: "white"
    palette.base: "white"

    StackView {
        id: routes

        anchors.fill: parent
        // StackView takes a page by its URL in text form.
        initialItem: String(Routes.generateRoute("home_sceen"))
    }
}
