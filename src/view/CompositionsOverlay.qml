import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The bani catalogue: the whole "Sundar Gutka" list, and the Nitnem and popular banis as tiles.
Rectangle {
    id: compositions

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property var nitnem: CommonList.nitnemBanisList()
    readonly property var popular: CommonList.popularbanisList()

    objectName: "compositions"
    width: windowWidth - 100
    height: windowHeight
    color: "#F2202020"
    Accessible.role: Accessible.Dialog
    Accessible.name: "Compositions"

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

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

            ListView {
                id: gutkaList

                objectName: "gutkaList"
                width: parent.width
                height: compositions.windowHeight - 60
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: CommonList.AllBanis()
                Accessible.role: Accessible.List
                Accessible.name: "Sundar Gutka"
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: gutkaRow

                    required property var modelData
                    required property int index
                    readonly property string problem: DeskActions.baniProblems[modelData.token] ?? ""

                    width: gutkaList.width
                    height: Math.max(40, nameColumn.implicitHeight + 12)
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.id + " " + modelData.nameUni
                                     + (problem !== "" ? ". " + problem : "")
                    Accessible.onPressAction: clicked()
                    onClicked: DeskActions.chooseBani(modelData)

                    background: Rectangle {
                        color: gutkaRow.hovered ? "#FE3E26" : "transparent"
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
                            visible: gutkaRow.index === 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            color: "#FC8B27"
                            Accessible.ignored: true
                        }

                        Column {
                            id: nameColumn

                            // Long names wrap in a narrow window rather than lose their end.
                            width: gutkaRow.availableWidth - 44 - (gutkaRow.index === 0 ? 18 : 0)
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
        onClicked: DeskActions.closeCompositions()
    }
}
