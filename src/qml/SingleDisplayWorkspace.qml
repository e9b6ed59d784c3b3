import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The single display: the quick tools slide over the whole space and a floating panel at the
// bottom right with the search, history, shabad, insert and other tools.
Item {
    id: singleDisplayWorkspace

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property var tabSymbols: ["🔍", "⏲", "◉", "💻", "⋯", "☰"]

    objectName: "singleDisplayWorkspace"
    Accessible.role: Accessible.Pane
    Accessible.name: "Single Display"

    QuickTools { anchors.fill: parent }

    // Mirrors the Insert tab's announcement field; made anew with the layout.
    QtObject { id: announcementText; property string text: "" }

    Rectangle {
        id: floatingPanel

        objectName: "floatingPanel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: singleDisplayWorkspace.windowWidth / 2.2
        height: panelColumn.height
        color: "white"
        border.color: Theme.accent
        Accessible.role: Accessible.Grouping
        Accessible.name: "Floating panel"

        Column {
            id: panelColumn

            width: parent.width

            Rectangle {
                width: parent.width
                height: 40
                gradient: DeskGradient {}

                Text {
                    objectName: "panelTitle"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: PaneActions.panelTitle(SingleDisplayTabs.selectedTabId)
                    color: "white"
                    font.pixelSize: 17
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                DeskIconButton {
                    objectName: "displayToggle"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: SingleDisplayTabs.display ? "⊖" : "💻"
                    symbolSize: 20
                    Accessible.name: SingleDisplayTabs.display ? "Hide panel" : "Show panel"
                    onClicked: PaneActions.toggleDisplay()
                }
            }

            Loader {
                objectName: "panelContent"
                active: SingleDisplayTabs.display
                visible: active
                width: parent.width
                height: active ? singleDisplayWorkspace.windowHeight / 2.25 : 0
                sourceComponent: [searchTab, historyTab, shabadTab, insertTab, othersTab,
                                  listsTab][SingleDisplayTabs.selectedTabId - 1]
            }

            Rectangle {
                visible: SingleDisplayTabs.display
                width: parent.width
                height: visible ? 40 : 0
                gradient: DeskGradient {}

                Row {
                    anchors.fill: parent

                    Repeater {
                        // By index: the tabs stay the same items when one is chosen, so the
                        // keyboard's focus stays on the chosen tab.
                        model: SingleDisplayTabs.displayList.length

                        AbstractButton {
                            id: tabButton

                            readonly property var modelData: SingleDisplayTabs.displayList[index]
                            required property int index
                            readonly property bool selected: modelData.value

                            objectName: "panelTab" + modelData.id
                            width: floatingPanel.width / SingleDisplayTabs.displayList.length
                            height: 40
                            opacity: selected ? 1 : 0.7
                            focusPolicy: Qt.TabFocus
                            Accessible.role: Accessible.PageTab
                            Accessible.name: PaneActions.panelTitle(modelData.id)
                            Accessible.selected: selected
                            Accessible.onPressAction: clicked()
                            onClicked: if (!selected) SingleDisplayTabs.selectTab(index)

                            contentItem: Text {
                                text: singleDisplayWorkspace.tabSymbols[tabButton.index] ?? "⋯"
                                color: "white"
                                font.pixelSize: tabButton.selected ? 25 : 15
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }

    Component { id: searchTab; Item { SearchPane { anchors.fill: parent; inTab: true } } }
    Component { id: historyTab; PanelHistory {} }
    Component { id: shabadTab; Item { ShabadPane { focusWhenShown: true } } }
    Component { id: insertTab; InsertView { announcement: announcementText; singleDisplay: true } }
    Component { id: othersTab; OthersView { singleDisplay: true } }
    Component { id: listsTab; ListsView {} }
}
