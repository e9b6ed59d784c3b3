import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The quick tools: font sizes and visibility of the slide's rows, collapsible by its header.
Rectangle {
    id: panel

    // Where the panel is shown (DeskActions.SlidePane or DeskActions.SingleDisplay).
    property int view: DeskActions.SlidePane
    readonly property real windowHeight: Window.height

    objectName: "quickToolsPanel"
    width: 200
    height: SlideContent.quickToolsHeight
    color: "#F2FFFFFF"
    border.color: "#FE3E26"
    radius: 4
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: "Quick tools"

    Rectangle {
        id: header

        width: parent.width
        height: 25
        radius: 4
        gradient: DeskGradient {}

        Row {
            anchors.fill: parent
            anchors.leftMargin: 6
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "⚙"
                color: "white"
                font.pixelSize: 14
                Accessible.ignored: true
            }

            AbstractButton {
                objectName: "quickToolsTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 25
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Quick tools"
                Accessible.onPressAction: clicked()
                onClicked: DeskActions.toggleQuickTools(DeskActions.Title, panel.view, panel.windowHeight)
                contentItem: Text {
                    text: "Quick tools"
                    color: "white"
                    font.pixelSize: 14
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }

            DeskIconButton {
                objectName: "quickToolsArrow"
                anchors.verticalCenter: parent.verticalCenter
                height: 25
                symbol: SlideContent.quickToolsExpanded ? "▼" : "▲"
                symbolSize: 13
                Accessible.name: SlideContent.quickToolsExpanded ? "Collapse quick tools" : "Expand quick tools"
                onClicked: DeskActions.toggleQuickTools(DeskActions.Arrow, panel.view, panel.windowHeight)
            }
        }
    }

    ListView {
        objectName: "quickToolGroups"
        visible: SlideContent.quickToolsExpanded
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: "Quick tools groups"
        model: [
            { title: "Gurbani", name: "Gurbani", eye: -1, minus: DeskActions.GurbaniMinus, plus: DeskActions.GurbaniPlus },
            { title: "Translations", name: "translation", eye: DeskActions.TranslationEye, minus: DeskActions.TranslationMinus, plus: DeskActions.TranslationPlus },
            { title: " Punjabi Translations", name: "Punjabi translation", eye: DeskActions.PunjabiEye, minus: DeskActions.PunjabiMinus, plus: DeskActions.PunjabiPlus },
            { title: " Roman Translations", name: "Roman translation", eye: DeskActions.RomanEye, minus: DeskActions.RomanMinus, plus: DeskActions.RomanPlus }
        ]

        delegate: Column {
            id: group

            required property var modelData
            required property int index
            readonly property bool rowVisible: [true, SlideContent.translationVisible,
                SlideContent.punjabiVisible, SlideContent.romanVisible][index]

            padding: 6
            spacing: 2
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.title.trim()

            Text {
                text: group.modelData.title
                font.pixelSize: 14
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text.trim()
            }

            Row {
                spacing: 6

                DeskIconButton {
                    objectName: "eye" + group.index
                    visible: group.modelData.eye >= 0
                    symbol: "👁"
                    crossedOut: !group.rowVisible
                    symbolColor: "#225398"
                    Accessible.name: (group.rowVisible ? "Hide " : "Show ") + group.modelData.name
                    onClicked: DeskActions.pressQuickTool(group.modelData.eye)
                }

                DeskIconButton {
                    objectName: "minus" + group.index
                    symbol: "⊖"
                    symbolColor: "#225398"
                    Accessible.name: "Decrease " + group.modelData.name + " size"
                    onClicked: DeskActions.pressQuickTool(group.modelData.minus)
                }

                DeskIconButton {
                    objectName: "plus" + group.index
                    symbol: "⊕"
                    symbolColor: "#225398"
                    Accessible.name: "Increase " + group.modelData.name + " size"
                    onClicked: DeskActions.pressQuickTool(group.modelData.plus)
                }
            }
        }
    }
}
