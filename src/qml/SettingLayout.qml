import QtQuick
import QtQml.Models
import QtQuick.Controls.Basic
import Tarvik

// The settings overlay: section tabs over the list of settings sections on the left, the slide
// preview and the theme panel on the right, and a close button.
Rectangle {
    id: settingLayout

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    // The sections take the window width less 900, but never less than a usable width.
    readonly property real sectionWidth: Math.max(windowWidth - 900, 330)
    readonly property int tabHeight: 40
    // From a tab's choice until its section has come to the top.
    readonly property bool sectionScrolling: scroll.running || leftColumn.scrollPending

    width: windowWidth - 100
    height: windowHeight
    color: Qt.rgba(0, 0, 0, 0.6)
    Accessible.role: Accessible.Dialog
    Accessible.name: "Settings"

    // The veil takes every tap and wheel turn, so nothing beneath reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: leftColumn

        x: 10
        width: settingLayout.sectionWidth
        height: settingLayout.tabHeight + sectionList.height
        color: "#F0EFEF"

        // Where the section list's top stands when section index comes to its top.
        function sectionTop(index) {
            return Math.min(sections.get(index).y,
                            Math.max(0, sectionList.contentHeight - sectionList.height))
        }

        // A tab was chosen and its scroll starts once the tabs are rebuilt.
        property bool scrollPending: false

        // Scrolls the section list so that section index comes to its top.
        function scrollToSection(index) {
            scroll.to = sectionTop(index)
            scroll.restart()
            scrollPending = false
        }

        Row {
            id: tabs

            Accessible.role: Accessible.PageTabList
            Accessible.name: "Settings sections"

            Repeater {
                // By index: the tabs stay the same items when one is chosen or a setting
                // changes, so the keyboard's focus stays on its tab.
                model: Preferences.settingsSectionList.length

                Rectangle {
                    readonly property var modelData: Preferences.settingsSectionList[index]
                    required property int index
                    // Space and Enter choose the tab that Tab reached.
                    readonly property bool takesSpaceAndEnter: true

                    width: leftColumn.width / 3
                    height: settingLayout.tabHeight
                    color: modelData.value ? "#F0EFEF" : "#CFD1D4"
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.title
                    Accessible.selected: modelData.value
                    Accessible.onPressAction: choose()
                    activeFocusOnTab: true
                    Keys.onSpacePressed: choose()
                    Keys.onReturnPressed: choose()
                    Keys.onEnterPressed: choose()

                    // The chosen tab scrolls to its section too, so the highlighted tab and the
                    // section shown always agree.
                    function choose() {
                        // Kept for the scroll, which runs once the model has changed.
                        const section = index
                        const column = leftColumn
                        column.openedSection = -1
                        column.scrollPending = true
                        if (!modelData.value)
                            Preferences.selectSettingsSection(section)
                        Qt.callLater(() => column.scrollToSection(section))
                    }

                    Text {
                        anchors.fill: parent
                        anchors.margins: 4
                        text: parent.modelData.title
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        font.bold: parent.modelData.value
                        color: Theme.settingsText
                        Accessible.ignored: true
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: parent.choose()
                    }
                }
            }
        }

        // The overlay opens on the section of the highlighted tab and stays there while the
        // sections take their heights, until the operator scrolls or chooses a tab.
        property int openedSection: -1

        function showOpenedSection() {
            if (openedSection >= 0)
                sectionList.contentY = sectionTop(openedSection)
        }

        Component.onCompleted: {
            openedSection = Math.max(0, Preferences.settingsSectionList.findIndex(entry => entry.value))
            Qt.callLater(showOpenedSection)
        }

        ListView {
            id: sectionList

            objectName: "sectionList"
            anchors.top: tabs.bottom
            width: parent.width
            height: settingLayout.windowHeight - 50
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sections
            // The few sections all stay made, however far they are scrolled off: the tabs, the
            // keyboard's walk and screen readers reach each control.
            cacheBuffer: 10000
            onContentHeightChanged: leftColumn.showOpenedSection()
            onMovementStarted: leftColumn.openedSection = -1
            // The keyboard's walk scrolls the sections to each control it reaches.
            onActiveFocusChanged: if (activeFocus) leftColumn.openedSection = -1
            Accessible.role: Accessible.List
            Accessible.name: "Settings sections list"

            NumberAnimation {
                id: scroll

                target: sectionList
                property: "contentY"
                duration: 1000
                easing.type: Easing.InOutCubic
            }

            ScrollBar.vertical: ScrollBar {}
        }

        ObjectModel {
            id: sections

            SlideLayout {
                x: 12
                width: sectionList.width - 24
            }
            BaniLanguages {
                x: 12
                width: sectionList.width - 24
            }
            // The last section is at least as high as the list, so it too can reach the top.
            Item {
                width: sectionList.width
                height: Math.max(appSettings.height, sectionList.height)

                AppSettings {
                    id: appSettings

                    x: 12
                    width: parent.width - 24
                }
            }
        }
    }

    Flickable {
        id: rightColumn

        objectName: "rightColumn"
        anchors.left: leftColumn.right
        anchors.leftMargin: 16
        anchors.right: closeButton.left
        anchors.rightMargin: 8
        height: parent.height
        contentHeight: rightContent.height + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: rightContent

            width: rightColumn.width - 12
            spacing: 10

            Rectangle {
                width: parent.width
                height: 36
                gradient: DeskGradient {}

                Text {
                    anchors.centerIn: parent
                    text: "Preview"
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            SettingsPreview {
                width: parent.width
                height: Math.max(220, settingLayout.windowHeight * 0.35)
            }

            Rectangle {
                width: parent.width
                height: themes.height + 20
                color: "#F0EFEF"

                ThemePanel {
                    id: themes

                    objectName: "themePanel"
                    x: 10
                    y: 10
                    width: parent.width - 20
                }
            }
        }
    }

    AbstractButton {
        id: closeButton

        objectName: "closeSettings"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        width: 36
        height: 36
        onClicked: SettingsActions.toggleSettings()
        Accessible.role: Accessible.Button
        Accessible.name: "Close settings"
        Accessible.onPressAction: SettingsActions.toggleSettings()

        contentItem: Text {
            text: "⊗"
            color: "white"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
