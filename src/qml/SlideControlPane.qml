import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The slide control pane: history, insert and other tools, over a drawer of fixed slides and the
// operator's own slides.
Rectangle {
    id: slideControlPane

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height

    objectName: "slideControlPane"
    anchors.fill: parent
    color: "white"
    border.color: Theme.accent
    Accessible.role: Accessible.Pane
    Accessible.name: "Slide controls"

    Flickable {
        anchors.fill: parent
        contentHeight: firstLayer.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: firstLayer

            width: slideControlPane.width

            Rectangle {
                objectName: "navRow"
                width: parent.width
                height: 40
                gradient: DeskGradient {}

                Row {
                    anchors.fill: parent

                    Repeater {
                        // By index: the tabs stay the same items when one is chosen, so the
                        // keyboard's focus stays on the chosen tab.
                        model: SlideControls.navItemList.length

                        AbstractButton {
                            id: navButton

                            readonly property var modelData: SlideControls.navItemList[index]
                            required property int index
                            readonly property bool selected: modelData.value

                            objectName: "nav" + modelData.title
                            width: slideControlPane.width / SlideControls.navItemList.length
                            height: 40
                            opacity: selected ? 1 : 0.8
                            focusPolicy: Qt.TabFocus
                            Accessible.role: Accessible.PageTab
                            Accessible.name: modelData.title
                            Accessible.selected: selected
                            Accessible.onPressAction: clicked()
                            onClicked: if (!selected) SlideControls.selectNavItem(index)

                            contentItem: Text {
                                text: ["⏲", "💻", "⋯", "☰"][navButton.index] + " " + navButton.modelData.title
                                color: "white"
                                font.pixelSize: navButton.selected ? 16 : 12
                                font.bold: navButton.selected
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            Loader {
                objectName: "navContent"
                width: parent.width
                // Never under the drawer: what the tab holds scrolls above it.
                height: Math.min(PaneActions.navContentHeight(SlideControls.selectedNavId,
                                                              SlideControls.expanded,
                                                              slideControlPane.windowHeight),
                                 slideControlPane.height - 40 - drawer.height)
                sourceComponent: SlideControls.selectedNavId === 1 ? historyContent
                               : SlideControls.selectedNavId === 2 ? insertContent
                               : SlideControls.selectedNavId === 3 ? othersContent : listsContent
            }
        }
    }

    Component { id: historyContent; HistoryView {} }
    Component { id: insertContent; InsertView { announcement: announcementText } }
    Component { id: othersContent; OthersView {} }
    Component { id: listsContent; ListsView {} }

    // The announcement field's text outlives the pane's rebuilds by the models.
    QtObject { id: announcementText; property string text: "" }

    OwnSlidesEditor { id: ownSlidesEditor }

    Rectangle {
        id: drawer

        objectName: "drawer"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Math.min(slideControlPane.windowWidth / 2.25, slideControlPane.width)
        // The own slides' row adds its height to the open drawer.
        height: SlideControls.containerHeight + (ownSlidesRow.visible ? ownSlidesRow.height + 4 : 0)
        color: "#F7F7F7"
        border.color: "#E0E0E0"
        clip: true
        Accessible.role: Accessible.Grouping
        Accessible.name: "Fixed slides"

        Behavior on height { NumberAnimation { duration: 300 } }

        Column {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            width: parent.width - 12
            spacing: 4

            Item {
                width: parent.width
                height: 30

                Row {
                    anchors.right: parent.right
                    spacing: 8

                    Button {
                        objectName: "clearHistory"
                        height: 30
                        text: "↺ Clear History"
                        font.pixelSize: 13
                        focusPolicy: Qt.TabFocus
                        Accessible.name: "Clear History"
                        Accessible.onPressAction: clicked()
                        onClicked: SearchState.clearHistory()
                        contentItem: Text {
                            text: parent.text
                            font: parent.font
                            color: "white"
                            verticalAlignment: Text.AlignVCenter
                            Accessible.ignored: true
                        }
                        background: Rectangle { radius: 4; gradient: DeskGradient {} }
                    }

                    DeskIconButton {
                        objectName: "drawerArrow"
                        height: 30
                        width: 40
                        symbol: SlideControls.expanded ? "▼" : "▲"
                        symbolSize: 16
                        symbolColor: Theme.accent
                        Accessible.name: SlideControls.expanded ? "Close fixed slides" : "Open fixed slides"
                        onClicked: PaneActions.toggleDrawer()
                    }
                }

                // After the drawer's arrow in the Tab order, and shown with the fixed slides.
                GradientButton {
                    objectName: "editOwnSlides"
                    visible: SlideControls.expanded
                    text: "✎ Own Slides"
                    Accessible.name: "Own Slides"
                    onClicked: ownSlidesEditor.open()
                }
            }

            Row {
                visible: SlideControls.expanded
                width: parent.width
                spacing: 4

                Repeater {
                    model: DeskActions.viewText

                    Button {
                        required property string modelData

                        objectName: "fixedSlide"
                        width: (parent.width - 12) / 4
                        height: 52
                        text: modelData
                        focusPolicy: Qt.TabFocus
                        Accessible.name: modelData
                        Accessible.onPressAction: clicked()
                        onClicked: DeskActions.showFixedSlide(modelData)
                        contentItem: Text {
                            text: parent.text
                            color: "white"
                            font.family: "Noto Sans Gurmukhi"
                            font.pixelSize: 12
                            font.bold: true
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            Accessible.ignored: true
                        }
                        background: Rectangle { radius: 4; gradient: DeskGradient {} }
                    }
                }
            }

            // The operator's own slides, in order; the row scrolls sideways to the one Tab reaches.
            Flickable {
                id: ownSlidesRow

                readonly property real buttonWidth: (width - 12) / 4

                function showButton(button) {
                    contentX = Math.max(0, Math.min(button.x, contentWidth - width))
                }

                objectName: "ownSlidesRow"
                visible: SlideControls.expanded && OwnSlides.names.length > 0
                width: parent.width
                height: 40
                contentWidth: ownSlideButtons.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Accessible.role: Accessible.Grouping
                Accessible.name: "Own slides"

                Row {
                    id: ownSlideButtons

                    spacing: 4

                    Repeater {
                        model: OwnSlides.names

                        GradientButton {
                            required property string modelData
                            required property int index

                            objectName: "ownSlide"
                            width: ownSlidesRow.buttonWidth
                            height: 40
                            text: modelData
                            textSize: 12
                            textFamily: "Noto Sans Gurmukhi"
                            onClicked: OwnSlideActions.show(index)
                            onActiveFocusChanged: if (activeFocus) ownSlidesRow.showButton(this)
                        }
                    }
                }
            }
        }
    }
}
