import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The one screen: the side bar with the overlay controls, the workspace tabs and the overlays.
Item {
    id: homeScreen

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property bool sideBarShown: Workspace.sideBarVisible

    Accessible.role: Accessible.Pane
    Accessible.name: "Home"

    // The focus goes back where the operator was, unless it rests on the control that Tab
    // reached: a workspace or panel tab chosen from the keyboard keeps it.
    function handBackFocus() {
        if (!deskFocus.tabFocused)
            lineKeys.handBackFocus()
    }

    LineKeys {
        id: lineKeys

        objectName: "lineKeys"
        overlayOpen: Overlays.anyOpen
        onStepRequested: (down, repeated) => ReadingActions.step(down, repeated)
        onHomeLineRequested: {
            if (!AutoPlay.takeSpace())
                ReadingActions.smartSpace()
        }
        onEdgeRequested: last => ReadingActions.selectEdge(last)
        // PageDown at a shabad's end offers the followed list's next item before any step.
        onShabadStepRequested: next => {
            if (!ListActions.shabadStep(next))
                ReadingActions.stepShabad(next)
        }
        onLetterTyped: key => ReadingActions.jumpToLetter(key)
        onFixedSlideRequested: text => DeskActions.showFixedSlide(text)
        ownSlideNames: OwnSlides.names
        onOwnSlideRequested: index => OwnSlideActions.show(index)
        onOutputToggleRequested: SlideOutput.toggleBlackout()
        // Through the window's close, which asks first while the output is live.
        onQuitRequested: homeScreen.Window.window.close()
        onCloseOverlayRequested: OverlayActions.closeOverlays()
    }

    // The operator's keys and clicks on the desk pause auto play.
    readonly property QtObject deskWindow: Window.window
    onDeskWindowChanged: AutoPlay.watch(deskWindow)

    // A floating panel tab is made anew when chosen: the focus goes back where the operator was.
    Connections {
        target: SingleDisplayTabs

        function onChanged() {
            Qt.callLater(homeScreen.handBackFocus)
        }
    }

    Rectangle {
        id: sideBar

        objectName: "sideBar"
        visible: homeScreen.sideBarShown
        width: 100
        height: homeScreen.windowHeight
        gradient: DeskGradient {}
        Accessible.role: Accessible.ToolBar
        Accessible.name: "Side bar"

        Column {
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 22

            Rectangle {
                width: 72
                height: 72
                radius: 36
                color: "white"
                Accessible.role: Accessible.Graphic
                Accessible.name: "Tarvik logo"

                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: Assets.url("assets/images/logo000.png")
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }

            SideBarPicture {
                objectName: "gutkaButton"
                picture: "assets/images/gutka2.png"
                Accessible.name: "Compositions"
                onClicked: OverlayActions.toggleCompositions()
            }

            SideBarPicture {
                objectName: "ceremoniesButton"
                picture: "assets/images/img.png"
                round: true
                Accessible.name: "Ceremonies"
                onClicked: OverlayActions.toggleCeremonies()
            }
        }

        // While auto play is on: whether it runs or waits for Space.
        Text {
            objectName: "autoPlayMark"
            anchors.bottom: outputButton.top
            anchors.bottomMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            visible: AutoPlay.running || AutoPlay.paused
            text: AutoPlay.running ? "▶ Auto" : "❚❚ Auto"
            color: AutoPlay.running ? "#7CFC8A" : "white"
            font.pixelSize: 13
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: AutoPlay.running ? "Auto play running" : "Auto play paused: Space plays"
        }

        DeskIconButton {
            id: outputButton

            objectName: "outputButton"
            anchors.bottom: outputPlace.top
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "⧉"
            symbolSize: 28
            symbolColor: SlideOutput.live && !SlideOutput.blackedOut ? "#7CFC8A" : "white"
            crossedOut: SlideOutput.blackedOut || SlideOutput.choice === "off"
            Accessible.name: SlideOutput.state
            Accessible.description: "Blacks out the congregation output or brings the slide back (Ctrl+O)"
            onClicked: SlideOutput.toggleBlackout()

            ToolTip.visible: hovered
            ToolTip.text: SlideOutput.state + " (Ctrl+O)"
        }

        // Where the output is live, or that it is black or off.
        Text {
            id: outputPlace

            objectName: "outputPlace"
            anchors.bottom: keysButton.top
            anchors.bottomMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 8
            text: SlideOutput.shortState
            color: "white"
            font.pixelSize: 11
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: SlideOutput.state
        }

        DeskIconButton {
            id: keysButton

            objectName: "keysButton"
            anchors.bottom: gearButton.top
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "⌨"
            symbolSize: 30
            Accessible.name: "Keyboard shortcuts"
            onClicked: lineKeys.helpOpen = !lineKeys.helpOpen
        }

        DeskIconButton {
            id: gearButton

            objectName: "gearButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "⚙"
            symbolSize: 34
            Accessible.name: "Settings"
            onClicked: OverlayActions.toggleSettings()
        }
    }

    Item {
        id: workspaceArea

        objectName: "workspaceArea"
        x: homeScreen.sideBarShown ? 110 : 0
        width: homeScreen.sideBarShown ? homeScreen.windowWidth - 110 : homeScreen.windowWidth
        height: homeScreen.windowHeight

        TabBar {
            id: workspaceTabs

            objectName: "workspaceTabs"
            visible: homeScreen.sideBarShown
            width: parent.width
            height: 50
            background: Rectangle { color: "white" }
            Accessible.name: "Workspaces"

            // A click moves the tab bar itself; the model stays the one source of the tab shown.
            Binding on currentIndex {
                value: Workspace.workspaceTab
            }

            Repeater {
                model: ["Presentation", "Single Display"]

                TabButton {
                    id: workspaceTab

                    required property string modelData
                    required property int index

                    height: 50
                    text: modelData
                    font.pixelSize: 17
                    font.bold: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.onPressAction: clicked()
                    onClicked: Workspace.setWorkspaceTab(index)
                    background: Rectangle {
                        gradient: workspaceTab.checked ? selectedGradient : null
                        color: "white"
                        DeskGradient { id: selectedGradient }
                    }
                    contentItem: Text {
                        text: workspaceTab.text
                        font: workspaceTab.font
                        color: workspaceTab.checked ? "white" : Theme.accent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                }
            }
        }

        Loader {
            id: workspace

            objectName: "workspace"
            y: homeScreen.sideBarShown ? 50 : 0
            width: parent.width
            height: homeScreen.sideBarShown ? homeScreen.windowHeight - 50 : homeScreen.windowHeight
            // By file name, as the overlays below: a screen's types load when it is first shown.
            source: Workspace.workspaceTab === 0 ? "PresentationWorkspace.qml" : "SingleDisplayWorkspace.qml"
            onLoaded: Qt.callLater(homeScreen.handBackFocus)
        }

        Loader {
            id: compositionsOverlay

            objectName: "compositionsOverlay"
            active: Overlays.compositionsOpen
            source: "CompositionsOverlay.qml"
            onActiveChanged: if (!active) lineKeys.handBackFocus()
        }

        Loader {
            id: ceremoniesOverlay

            objectName: "ceremoniesOverlay"
            active: Overlays.ceremoniesOpen
            source: "CeremoniesOverlay.qml"
            onActiveChanged: if (!active) lineKeys.handBackFocus()
        }

        Loader {
            id: keyboardHelpOverlay

            objectName: "keyboardHelpOverlay"
            active: lineKeys.helpOpen
            sourceComponent: KeyboardHelp {
                rows: lineKeys.shortcuts
                onCloseRequested: lineKeys.helpOpen = false
            }
        }

        Loader {
            id: settingsOverlay

            objectName: "settingsOverlay"
            active: Overlays.settingsOpen
            source: "SettingLayout.qml"
            onActiveChanged: if (!active) lineKeys.handBackFocus()
        }

        WhatsNewCard {
            objectName: "whatsNew"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
        }
    }

    // Tab and Shift+Tab walk every control, inside the open overlay while one is open, and the
    // control they reach wears the focus mark, over everything else.
    DeskFocus {
        id: deskFocus

        objectName: "deskFocus"
        anchors.fill: parent
        z: 10
        fence: keyboardHelpOverlay.item ?? settingsOverlay.item ?? ceremoniesOverlay.item
               ?? compositionsOverlay.item ?? null

        FocusMark {
            visible: deskFocus.markShown
            x: deskFocus.markRect.x
            y: deskFocus.markRect.y
            width: deskFocus.markRect.width
            height: deskFocus.markRect.height
        }
    }

    StoreNotice {}

    ListOffer {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        z: 5
        onDone: homeScreen.handBackFocus()
    }
}
