import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The bani catalogue: the whole "Sundar Gutka" list with a search box over it that narrows it to
// the names matching what is typed (Latin or Gurmukhi letters), and the Nitnem and popular banis
// as tiles. The search box has the focus when the overlay opens; Down moves into the list, the
// arrows through it, and Enter opens the highlighted bani.
Rectangle {
    id: compositions

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property var nitnem: Catalogue.nitnemBanis()
    readonly property var popular: Catalogue.popularBanis()
    // The catalogue's first entry wears a square mark, wherever the search box puts it.
    readonly property int markedId: Catalogue.allBanis()[0].id

    objectName: "compositions"
    width: windowWidth - 100
    height: windowHeight
    color: Theme.overlayShade
    Accessible.role: Accessible.Dialog
    Accessible.name: "Compositions"

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Component.onCompleted: findBox.forceActiveFocus()

    Row {
        spacing: 24

        Column {
            id: gutkaPanel

            width: compositions.windowWidth / 4.5
            height: compositions.windowHeight

            Text {
                height: 60
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                text: "Sundar Gutka"
                color: "white"
                font.pixelSize: 22
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            TextField {
                id: findBox

                objectName: "baniSearch"
                x: 6
                width: parent.width - 12
                height: 40
                placeholderText: "Find a bani (jap, ਜਪੁ)"
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: 15
                Accessible.name: "Find a bani"
                Keys.onDownPressed: gutkaList.enter()
                // Enter opens the first bani found, as the list's Enter opens its highlighted one.
                onAccepted: gutkaList.openCurrent()
            }

            Item { width: 1; height: 8 }

            ListView {
                id: gutkaList

                // Up and Down move the highlight here rather than step the slide's line.
                readonly property bool keepsArrowKeys: true
                readonly property bool highlightShown: activeFocus
                                                       || (findBox.activeFocus && findBox.length > 0)

                function enter() {
                    if (count === 0)
                        return
                    currentIndex = 0
                    forceActiveFocus()
                }

                function openCurrent() {
                    if (currentIndex >= 0 && currentIndex < count)
                        DeskActions.chooseBani(model[currentIndex])
                }

                objectName: "gutkaList"
                width: parent.width
                height: compositions.windowHeight - 60 - findBox.height - 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: Catalogue.findBanis(findBox.text)
                activeFocusOnTab: true
                keyNavigationEnabled: true
                highlightMoveDuration: 0
                Accessible.role: Accessible.List
                Accessible.name: "Sundar Gutka"
                ScrollBar.vertical: ScrollBar {}
                Keys.onReturnPressed: openCurrent()
                Keys.onEnterPressed: openCurrent()
                Keys.onSpacePressed: openCurrent()
                // Ctrl+L adds the highlighted composition to the chosen prepared list.
                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_L || !(event.modifiers & Qt.ControlModifier)
                            || currentIndex < 0 || currentIndex >= count)
                        return
                    ListActions.addComposition(model[currentIndex])
                    event.accepted = true
                }
                Keys.onUpPressed: event => {
                    if (currentIndex <= 0)
                        findBox.forceActiveFocus()
                    else
                        event.accepted = false
                }

                Text {
                    objectName: "noBaniFound"
                    visible: gutkaList.count === 0
                    width: gutkaList.width
                    padding: 12
                    text: "No bani by that name"
                    color: "white"
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                delegate: ItemDelegate {
                    id: gutkaRow

                    required property var modelData
                    readonly property string problem: DeskActions.baniProblems[modelData.token] ?? ""
                    readonly property bool marked: modelData.id === compositions.markedId

                    width: gutkaList.width
                    height: Math.max(40, nameColumn.implicitHeight + 12)
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.id + " " + modelData.nameUni
                                     + (problem !== "" ? ". " + problem : "")
                    Accessible.onPressAction: clicked()
                    onClicked: DeskActions.chooseBani(modelData)

                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: baniMenu.popup()
                    }

                    AddToListMenu {
                        id: baniMenu

                        onChosen: ListActions.addComposition(gutkaRow.modelData)
                    }

                    background: Rectangle {
                        color: gutkaRow.hovered ? Theme.accent
                             : gutkaRow.ListView.isCurrentItem && gutkaList.highlightShown ? "#2F4F9A"
                             : "transparent"
                        radius: 4
                    }

                    contentItem: Row {
                        spacing: 10

                        Text {
                            width: 34
                            anchors.verticalCenter: parent.verticalCenter
                            text: gutkaRow.modelData.id
                            color: "white"
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignRight
                            Accessible.ignored: true
                        }

                        Rectangle {
                            objectName: "squareMark"
                            visible: gutkaRow.marked
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            color: Theme.gradientTop
                            Accessible.ignored: true
                        }

                        Column {
                            id: nameColumn

                            // Long names wrap in a narrow window rather than lose their end.
                            width: gutkaRow.availableWidth - 44 - (gutkaRow.marked ? 18 : 0)
                            anchors.verticalCenter: parent.verticalCenter

                            Text {
                                width: nameColumn.width
                                text: gutkaRow.modelData.nameUni
                                wrapMode: Text.Wrap
                                color: "white"
                                font.family: "Noto Sans Gurmukhi"
                                font.pixelSize: 16
                                Accessible.ignored: true
                            }

                            Text {
                                objectName: "baniProblem"
                                visible: gutkaRow.problem !== ""
                                width: nameColumn.width
                                text: gutkaRow.problem
                                wrapMode: Text.Wrap
                                color: "#FFB4A8"
                                font.pixelSize: 12
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }

        Flickable {
            width: compositions.windowWidth - compositions.windowWidth / 4.5 - 230
            height: compositions.windowHeight
            contentHeight: tiles.height + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: tiles

                y: 14
                spacing: 14

                BaniHeading { text: "Nitnem Banis" }
                BaniTileRow { entries: compositions.nitnem.slice(0, 3); popular: false }
                BaniTileRow { entries: compositions.nitnem.slice(3, 6); popular: false }
                BaniTileRow { entries: compositions.nitnem.slice(6); popular: false }
                BaniHeading { text: "Popular  Banis" }
                BaniTileRow { entries: compositions.popular.slice(0, 3); popular: true }
                BaniTileRow { entries: compositions.popular.slice(3); popular: true }
            }
        }
    }

    DeskIconButton {
        objectName: "closeCompositions"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 14
        symbol: "⊗"
        symbolSize: 30
        Accessible.name: "Close compositions"
        onClicked: OverlayActions.closeCompositions()
    }
}
