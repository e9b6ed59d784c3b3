import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The results list: the hits of the query with their count, the arrows that step an ang-number
// query, and a click on a hit that makes it the current line.
Item {
    id: resultsList

    // A tap on the "results:" text (the search pane hands the focus to the shabad pane).
    signal resultsTextTapped()
    // Up on the first hit or Escape in the list: the keyboard goes back to the search field.
    signal leftList()

    // Down in the search field: the keyboard moves into the hits, the first one highlighted.
    function enterList() {
        if (SearchActions.hitCount === 0)
            return
        hitList.currentIndex = 0
        hitList.forceActiveFocus()
    }

    // Enter in the search field opens the first hit, as a click on it does; false when there
    // is none.
    function openFirst() {
        if (SearchActions.hitCount === 0)
            return false
        ReadingActions.openHit(SearchActions.hitAt(0))
        return true
    }

    readonly property real windowHeight: Window.height
    readonly property real listHeight: windowHeight < 700 ? windowHeight / 3.45
                                     : windowHeight < 900 ? windowHeight / 3.25
                                     : windowHeight > 900 && windowHeight < 975 ? windowHeight / 3
                                     : windowHeight / 2.85
    readonly property bool active: SearchState.searchText !== ""

    implicitHeight: active ? listHeight : 0
    visible: active
    Accessible.role: Accessible.Pane
    Accessible.name: "Search results"

    BusyIndicator {
        objectName: "searching"
        anchors.centerIn: parent
        running: resultsList.active && !SearchActions.hitsListed && SearchActions.searching
        visible: running
        Accessible.role: Accessible.Indicator
        Accessible.name: "Searching"
    }

    Text {
        objectName: "resultsFailure"
        visible: resultsList.active && SearchActions.failure !== ""
        anchors.fill: parent
        anchors.margins: 12
        text: SearchActions.failure
        color: "#B3261E"
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    ListView {
        id: hitList

        objectName: "searchResults"
        anchors.fill: parent
        visible: SearchActions.hitsListed
        clip: true
        // Few hits leave the list's empty space to the pane's tap.
        interactive: contentHeight > height
        // Up and Down move the highlight here rather than step the slide's line.
        readonly property bool keepsArrowKeys: true

        function openHighlighted() {
            if (currentIndex >= 0)
                ReadingActions.openHit(SearchActions.hitAt(currentIndex))
        }

        keyNavigationEnabled: true
        // Rows are made as they scroll in: none are made ahead over the frames after a new list.
        cacheBuffer: 0
        // A new list of hits refills the rows of the last one instead of making them again.
        reuseItems: true
        currentIndex: -1
        highlightMoveDuration: 0
        onCountChanged: currentIndex = -1
        // One stop of Tab, which highlights the first hit; the arrows move through the rest.
        activeFocusOnTab: true
        onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
        Accessible.role: Accessible.List
        Accessible.name: "Search results"
        Keys.onReturnPressed: openHighlighted()
        Keys.onEnterPressed: openHighlighted()
        Keys.onSpacePressed: openHighlighted()
        Keys.onEscapePressed: resultsList.leftList()
        // Ctrl+L adds the highlighted hit's shabad to the chosen prepared list.
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_L || !(event.modifiers & Qt.ControlModifier) || currentIndex < 0)
                return
            ListActions.addLine(SearchActions.hitAt(currentIndex))
            event.accepted = true
        }
        Keys.onUpPressed: event => {
            if (currentIndex <= 0)
                resultsList.leftList()
            else
                event.accepted = false
        }
        boundsBehavior: Flickable.StopAtBounds
        model: SearchActions.hitList
        ScrollBar.vertical: ScrollBar {}

        // The hits' context menu: one menu serves every row.
        AddToListMenu {
            id: hitMenu

            property var hit: null

            onChosen: ListActions.addLine(hit)
        }

        header: Item {
            width: hitList.width
            height: 36

            Text {
                id: countText

                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: "results:" + SearchActions.hitCount
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                TapHandler {
                    onTapped: resultsList.resultsTextTapped()
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                AngArrow {
                    objectName: "previousAng"
                    text: "\u2190"
                    onClicked: SearchActions.previousAng()
                    Accessible.name: "Previous ang"
                    Accessible.onPressAction: SearchActions.previousAng()
                }

                AngArrow {
                    objectName: "nextAng"
                    text: "\u2192"
                    onClicked: SearchActions.nextAng()
                    Accessible.name: "Next ang"
                    Accessible.onPressAction: SearchActions.nextAng()
                }
            }
        }

        delegate: Item {
            id: hitRow

            required property int index
            required property var hit
            readonly property bool highlighted: ListView.isCurrentItem && hitList.activeFocus
            readonly property string place: SearchActions.placeOf(hit)
            readonly property string angText: (place !== "" ? place : "Ang " + (hit.ang ?? "")) + " "
            readonly property string idText: (hit.id ?? "") + "."
            readonly property string nameText: hit.name ?? ""

            width: hitList.width
            height: Math.max(30, nameLabel.implicitHeight + transliteration.shownHeight
                                 + englishLabel.height + 10)
            Accessible.role: Accessible.ListItem
            Accessible.name: angText + idText + " " + nameText
                             + (transliteration.text !== "" ? " " + transliteration.text : "")
                             + (SearchActions.englishHits ? " " + (hit.english ?? "") : "")
            Accessible.onPressAction: ReadingActions.openHit(hit)
            Accessible.focused: highlighted

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: {
                    hitMenu.hit = hitRow.hit
                    hitMenu.popup()
                }
            }

            Rectangle {
                anchors.fill: parent
                visible: hitRow.highlighted
                color: Theme.accentTint
            }

            Rectangle {
                id: bar

                x: 4
                width: 3
                height: parent.height - 6
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.accent
            }

            Text {
                id: angLabel

                objectName: "hitPlace"
                anchors.left: bar.right
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: hitRow.angText
                font.pixelSize: 13
                Accessible.ignored: true
            }

            Text {
                id: idLabel

                anchors.left: angLabel.right
                anchors.verticalCenter: parent.verticalCenter
                text: hitRow.idText
                font.pixelSize: 13
                color: "#555555"
                Accessible.ignored: true
            }

            // The line, under it its transliteration while the operator has it shown, and for an
            // English query its translation, with what matched the query marked.
            Column {
                anchors.left: idLabel.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    id: nameLabel

                    objectName: "hitName"
                    width: parent.width
                    text: SearchActions.markedName(hitRow.hit)
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font.family: "Noto Sans Gurmukhi"
                    font.pixelSize: 15
                    color: Theme.gurbaniBlue
                    Accessible.ignored: true
                }

                LineTransliteration {
                    id: transliteration

                    width: parent.width
                    line: hitRow.hit
                }

                Text {
                    id: englishLabel

                    objectName: "hitEnglish"
                    visible: SearchActions.englishHits
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    text: visible ? SearchActions.markedEnglish(hitRow.hit) : ""
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: "#333333"
                    Accessible.ignored: true
                }
            }

            TapHandler {
                onTapped: ReadingActions.openHit(hitRow.hit)
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    // An arrow in a circle that steps the ang of the query.
    component AngArrow: RoundButton {
        id: angArrow

        implicitWidth: 30
        implicitHeight: 30
        padding: 0
        font.pixelSize: 16
        font.bold: true
        palette.buttonText: Theme.accent
        background: Rectangle {
            radius: width / 2
            color: angArrow.down ? Theme.accentTint : "transparent"
            border.color: Theme.accent
            border.width: 1.5
        }
    }
}
