import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The quick tools: font sizes and visibility of the slide's rows, collapsible by its header.
Rectangle {
    id: panel

    // Where the panel is shown (QuickToolActions.SlidePane or QuickToolActions.SingleDisplay).
    property int view: QuickToolActions.SlidePane
    readonly property real windowHeight: Window.height

    objectName: "quickToolsPanel"
    width: 200
    height: SlideContent.quickToolsHeight
    color: "#F2FFFFFF"
    border.color: Theme.accent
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
                onClicked: QuickToolActions.toggleQuickTools(QuickToolActions.Title, panel.view, panel.windowHeight)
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
                onClicked: QuickToolActions.toggleQuickTools(QuickToolActions.Arrow, panel.view, panel.windowHeight)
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
            { title: "Gurbani", name: "Gurbani", eye: -1, minus: QuickToolActions.GurbaniMinus, plus: QuickToolActions.GurbaniPlus },
            { title: "Translations", name: "translation", eye: QuickToolActions.TranslationEye, minus: QuickToolActions.TranslationMinus, plus: QuickToolActions.TranslationPlus },
            { title: " Punjabi Translations", name: "Punjabi translation", eye: QuickToolActions.PunjabiEye, minus: QuickToolActions.PunjabiMinus, plus: QuickToolActions.PunjabiPlus },
            { title: " Roman Translations", name: "Roman translation", eye: QuickToolActions.RomanEye, minus: QuickToolActions.RomanMinus, plus: QuickToolActions.RomanPlus }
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
                    symbolColor: Theme.gurbaniBlue
                    Accessible.name: (group.rowVisible ? "Hide " : "Show ") + group.modelData.name
                    onClicked: QuickToolActions.pressQuickTool(group.modelData.eye)
                }

                DeskIconButton {
                    objectName: "minus" + group.index
                    symbol: "⊖"
                    symbolColor: Theme.gurbaniBlue
                    Accessible.name: "Decrease " + group.modelData.name + " size"
                    onClicked: QuickToolActions.pressQuickTool(group.modelData.minus)
                }

                DeskIconButton {
                    objectName: "plus" + group.index
                    symbol: "⊕"
                    symbolColor: Theme.gurbaniBlue
                    Accessible.name: "Increase " + group.modelData.name + " size"
                    onClicked: QuickToolActions.pressQuickTool(group.modelData.plus)
                }
            }
        }
    }
}
