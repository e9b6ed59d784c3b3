import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The shabad pane: the lines of the selected ang or of the open bani, with the selected line and
// the lines already shown marked, and in ang mode the lines of the selected line's shabad tinted
// with a bar beside them, so that where it begins and ends on the ang shows at a glance. Clicks select another line; the Up and Down keys step it from
// anywhere in the window (LineKeys), and this pane is where the focus returns for them.
Item {
    id: shabadPane

    readonly property real windowHeight: Window.height
    readonly property int angMode: 1
    readonly property int baniMode: 2
    property int mode: 0
    property var lines: null
    // The home line's id; the marks of lines shown are asked of the model line by line, and
    // marksRevision tells the rows to ask again.
    property string homeId: ""
    property int marksRevision: 0
    property string selectedId: ""
    // [first, last] index of the selected line's shabad on the shown ang; [] for none.
    property var shabadSpan: []
    property int scrollToken: 0
    // Takes the keyboard focus when made (the single display's Shabad tab).
    property bool focusWhenShown: false

    function rebuild() {
        mode = ReadingPosition.selectedAng !== 0 ? angMode
             : ReadingPosition.banisName !== "" ? baniMode : 0
        lines = mode === 0 ? null : ReadingPosition.shabadLines
        homeId = ReadingPosition.homeId
        ++marksRevision
        selectedId = String(ReadingPosition.selectedId)
        shabadSpan = mode === angMode ? ReadingPosition.selectedShabadSpan() : []
        if (lines && lines.length > 0 && ReadingPosition.isScrollable)
            Qt.callLater(ReadingActions.scrollToSelected)
        else
            Qt.callLater(showSelected)
    }

    // Keeps the selected line on screen when the pane is made anew or given other lines without
    // a scroll of its own (a composition opened again, Anand Sahib chosen from the drawer).
    function showSelected() {
        if (!lines || scrollAnimation.running)
            return
        const index = lines.findIndex(line => String(line.id) === selectedId)
        if (index >= 0)
            lineList.positionViewAtIndex(index, ListView.Contain)
    }

    function isTicked(line) {
        const id = String(line.id)
        return id === selectedId || (marksRevision, ReadingPosition.isShown(id))
    }

    function isHome(line) {
        return homeId !== "" && homeId === String(line.id)
    }

    function scrollTo(token, index, duration, easing) {
        scrollAnimation.stop()
        const from = lineList.contentY
        lineList.positionViewAtIndex(index, ListView.Beginning)
        const to = lineList.contentY
        lineList.contentY = from
        scrollToken = token
        scrollAnimation.from = from
        scrollAnimation.to = to
        scrollAnimation.duration = duration
        scrollAnimation.easing.type = easing === ReadingActions.Linear ? Easing.Linear : Easing.InOutCubic
        scrollAnimation.start()
    }

    anchors.fill: parent
    Accessible.role: Accessible.Pane
    Accessible.name: "Shabad"

    Component.onCompleted: {
        ReadingActions.attachPane()
        rebuild()
        if (focusWhenShown)
            keyScope.forceActiveFocus()
    }
    Component.onDestruction: {
        ReadingActions.detachPane()
        if (scrollAnimation.running)
            ReadingActions.scrollFinished(scrollToken)
    }

    Connections {
        target: ReadingPosition

        function onChanged() {
            shabadPane.rebuild()
        }
    }

    // The marks of shown lines follow the line on the slide.
    Connections {
        target: SlideContent

        function onLineNoChanged() {
            shabadPane.rebuild()
        }
    }

    Connections {
        target: ReadingActions

        function onScrollRequested(token, index, durationMs, easing) {
            shabadPane.scrollTo(token, index, durationMs, easing)
        }
    }

    Connections {
        target: ReadingPosition.focusNode

        function onFocusRequested() {
            keyScope.forceActiveFocus()
        }
    }

    NumberAnimation {
        id: scrollAnimation

        target: lineList
        property: "contentY"
        onFinished: ReadingActions.scrollFinished(shabadPane.scrollToken)
    }

    Item {
        id: headerStrip

        width: parent.width
        height: 40

        // Where the selected line stands: "Ang 9", "Vaaran 11, 3", "Japji Sahib, pauri 5".
        Text {
            objectName: "shabadPlace"
            anchors.left: parent.left
            anchors.right: addToList.left
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: ReadingPosition.placeLabel
            elide: Text.ElideRight
            font.pixelSize: 14
            font.bold: true
            color: Theme.gurbaniBlue
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // The open shabad or composition into the chosen prepared list.
        DeskIconButton {
            id: addToList

            objectName: "addShabadToList"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: ReadingPosition.shabadLines !== null
            symbol: "+☰"
            symbolSize: 16
            symbolColor: Theme.gurbaniBlue
            Accessible.name: "Add to list"
            onClicked: ListActions.addOpenShabad()
        }
    }

    FocusScope {
        id: keyScope

        objectName: "shabadKeys"
        anchors.top: headerStrip.bottom
        width: parent.width
        height: shabadPane.windowHeight < 700 ? shabadPane.windowHeight / 2.83
              : shabadPane.windowHeight < 900 ? shabadPane.windowHeight / 2.71
              : shabadPane.windowHeight / 2.53
        focus: true

        ListView {
            id: lineList

            objectName: "shabadLines"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: shabadPane.lines ? shabadPane.lines.length : 0
            // Holds the pane's focus, so that Tab goes on from here after a click on a line; one
            // stop of Tab, whose Up and Down (the window's) step the selected line.
            focus: true
            activeFocusOnTab: true
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: "Lines"

            delegate: OnHoverEffect {
                id: row

                required property int index
                readonly property var line: shabadPane.lines[index]
                readonly property bool selected: String(line.id) === shabadPane.selectedId
                // The live line is red; a hovered row only a light tint, so one row is red at a time.
                readonly property bool lit: selected
                readonly property bool ticked: shabadPane.isTicked(line)
                readonly property bool inShabad: shabadPane.shabadSpan.length === 2
                                                 && index >= shabadPane.shabadSpan[0]
                                                 && index <= shabadPane.shabadSpan[1]
                readonly property bool home: shabadPane.mode === shabadPane.angMode
                                             && (hovered || shabadPane.isHome(line))
                // A line of another source starts with where it stands in it ("11, 3"), not its id.
                readonly property string lineText: ReadingPosition.rowNumber(line) + ". "
                                                   + (line.name ?? "")

                width: lineList.width
                height: Math.max(32, lineLabel.implicitHeight + transliteration.shownHeight + 10)
                Accessible.role: Accessible.ListItem
                Accessible.name: transliteration.text === "" ? lineText
                                                             : lineText + " " + transliteration.text
                Accessible.selected: selected
                Accessible.description: inShabad ? "In the selected line's shabad" : ""
                Accessible.onPressAction: ReadingActions.clickLine(index)

                Rectangle {
                    objectName: "shabadTint"
                    anchors.fill: parent
                    visible: row.inShabad
                    color: "#EAF0FA"
                }

                Rectangle {
                    objectName: "lineMark"
                    anchors.fill: parent
                    color: row.lit ? Theme.accent : row.hovered ? Theme.accentTint : "transparent"
                }

                Rectangle {
                    objectName: "shabadBar"
                    width: 3
                    height: parent.height
                    visible: row.inShabad
                    color: Theme.gurbaniBlue
                }

                Text {
                    id: tickMark

                    x: 4
                    width: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.ticked ? "\u2713" : ""
                    font.pixelSize: 16
                    color: row.lit ? "white" : Theme.accent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.ticked ? "Shown" : ""
                    Accessible.ignored: !row.ticked
                }

                Text {
                    id: homeMark

                    anchors.left: tickMark.right
                    width: shabadPane.mode === shabadPane.angMode ? 22 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.home ? "\u2302" : ""
                    font.pixelSize: 18
                    color: row.lit ? "white" : Theme.gurbaniBlue
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.home ? "Home line" : ""
                    Accessible.ignored: !row.home
                }

                Text {
                    id: lineLabel

                    anchors.left: homeMark.right
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    // The transliteration under it: the two together centred in the row.
                    anchors.verticalCenterOffset: -transliteration.shownHeight / 2
                    text: row.lineText
                    wrapMode: Text.Wrap
                    font.family: "Noto Sans Gurmukhi"
                    font.pixelSize: 15
                    color: row.lit ? "white" : "black"
                    Accessible.ignored: true
                }

                LineTransliteration {
                    id: transliteration

                    anchors.top: lineLabel.bottom
                    anchors.left: lineLabel.left
                    anchors.right: lineLabel.right
                    line: row.line
                    lit: row.lit
                }

                TapHandler {
                    onTapped: ReadingActions.clickLine(row.index)
                }
            }
        }
    }
}
