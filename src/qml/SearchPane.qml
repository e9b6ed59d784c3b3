import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The search pane's content: the header with the input language and the search mode, the search
// field, the on-screen keyboard while it is open, and the results list. `inTab` selects the
// behaviour of the tabbed workspace's search tab.
Item {
    id: pane

    property bool inTab: false

    readonly property real windowWidth: Window.width
    readonly property real windowHeight: Window.height
    readonly property bool english: SearchState.keyboardLang === KeyboardLanguage.English
    readonly property var modes: english ? SearchState.englishModes : SearchState.gurmukhiModes
    readonly property bool modeTiles: english ? windowWidth > 1000 : windowWidth > 1200
    readonly property real listHeight: results.listHeight

    function focusShabadPane() {
        ReadingPosition.focusNode.requestFocus()
    }

    function clearSearch() {
        searchField.clear()
        if (english)
            SearchActions.typeEnglish("")
        else
            SearchActions.typeGurmukhi("")
    }

    function chooseLanguage(language) {
        if (inTab)
            SearchActions.chooseLanguageInTab(language)
        else
            SearchActions.chooseLanguage(language)
    }

    function syncField() {
        if (searchField.text !== SearchState.fieldText) {
            searchField.text = SearchState.fieldText
            searchField.cursorPosition = searchField.length
        }
    }

    function sourceTitle(choices, key) {
        const chosen = choices.find(choice => choice.key === key)
        return chosen ? chosen.title : ""
    }

    function firstChosenTitle(list) {
        for (let i = 0; i < list.length; ++i) {
            if (list[i].value)
                return list[i].title
        }
        return ""
    }

    Accessible.role: Accessible.Pane
    Accessible.name: inTab ? "Search tab" : "Search"

    Component.onCompleted: syncField()

    Connections {
        target: SearchState

        function onChanged() {
            pane.syncField()
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        // A Flickable that does not scroll leaves its taps to the items beneath.
        interactive: !pane.inTab && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Under the content and down to the pane's bottom: a tap that no control takes (the
        // header's background, the empty space) hands the focus to the shabad pane.
        Item {
            width: scroller.width
            height: Math.max(content.height, scroller.height)

            TapHandler {
                enabled: !pane.inTab
                onTapped: pane.focusShabadPane()
            }
        }

        Column {
            id: content

            width: scroller.width

            Rectangle {
                id: header

                objectName: "searchHeader"
                width: parent.width
                height: pane.windowHeight / 20
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.gradientTop }
                    GradientStop { position: 1; color: Theme.gradientBottom }
                }

                Item {
                    id: languageBox

                    anchors.left: parent.left
                    width: pane.windowWidth / 6
                    height: parent.height

                    Row {
                        id: languageRow

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        transformOrigin: Item.Left
                        scale: Math.min(1, languageBox.width / Math.max(1, implicitWidth),
                                        languageBox.height / Math.max(1, implicitHeight))

                        Repeater {
                            model: [{ "title": "Gurmukhi", "language": KeyboardLanguage.Punjabi },
                                    { "title": "English", "language": KeyboardLanguage.English }]

                            RadioButton {
                                id: languageButton

                                required property var modelData

                                text: modelData.title
                                checkable: false
                                checked: SearchState.keyboardLang === modelData.language
                                // A small indicator and tight padding: the row is scaled down to
                                // its box, and the labels keep more of their size.
                                padding: 2
                                spacing: 4
                                font.pixelSize: 14
                                onClicked: if (!checked) pane.chooseLanguage(modelData.language)
                                Accessible.name: modelData.title
                                Accessible.onPressAction: if (!checked) pane.chooseLanguage(modelData.language)

                                indicator: Rectangle {
                                    x: languageButton.leftPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    radius: 8
                                    color: "white"

                                    Rectangle {
                                        anchors.centerIn: parent
                                        width: 8
                                        height: 8
                                        radius: 4
                                        color: Theme.gradientBottom
                                        visible: languageButton.checked
                                    }
                                }

                                contentItem: Text {
                                    leftPadding: languageButton.indicator.width + languageButton.spacing
                                    text: languageButton.text
                                    font: languageButton.font
                                    color: "white"
                                    verticalAlignment: Text.AlignVCenter
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }

                Item {
                    id: modeBox

                    anchors.right: parent.right
                    width: !pane.modeTiles ? Math.min(220, parent.width - languageBox.width)
                           : pane.windowWidth / (pane.english ? 5 : 3.75)
                    height: parent.height

                    Row {
                        id: tileRow

                        visible: pane.modeTiles
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        transformOrigin: Item.Right
                        scale: Math.min(1, modeBox.width / Math.max(1, implicitWidth),
                                        modeBox.height / Math.max(1, implicitHeight))

                        Repeater {
                            model: pane.modes

                            CheckBox {
                                id: modeTile

                                required property var modelData
                                required property int index

                                objectName: "modeTile" + index
                                width: pane.windowWidth / 7
                                height: 60
                                text: modelData.title
                                checkable: false
                                checked: modelData.value
                                // The row is scaled down to its box: a large, wrapped title
                                // stays readable after the scaling.
                                font.pixelSize: 21
                                onClicked: SearchActions.chooseMode(index)
                                Accessible.name: modelData.title
                                Accessible.onPressAction: SearchActions.chooseMode(index)

                                contentItem: Text {
                                    leftPadding: modeTile.indicator.width + modeTile.spacing
                                    text: modeTile.text
                                    font: modeTile.font
                                    color: "white"
                                    wrapMode: Text.WordWrap
                                    lineHeight: 0.9
                                    verticalAlignment: Text.AlignVCenter
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }

                    ComboBox {
                        id: modeDropDown

                        visible: !pane.modeTiles
                        anchors.fill: parent
                        anchors.margins: 2
                        model: pane.modes.map(mode => mode.title)
                        displayText: pane.firstChosenTitle(pane.modes)
                        onActivated: index => SearchActions.chooseModeByTitle(textAt(index))
                        Accessible.name: "Search mode"
                    }
                }
            }

            Row {
                width: parent.width

                TextField {
                    id: searchField

                    objectName: "searchField"
                    width: Math.min(pane.windowWidth, parent.width) - sourceDropDown.width
                    rightPadding: (pane.english ? padding : keyboardIcon.width + 8)
                                  + (clearButton.visible ? clearButton.width : 0)
                    placeholderText: pane.english ? "Enter search term [Translations Only] or ang number"
                                                  : "Enter ang number or search title"
                    font.family: pane.english ? Qt.application.font.family : "Noto Sans Gurmukhi"
                    font.pixelSize: 16
                    focus: pane.inTab
                    Accessible.name: pane.english ? "English search" : "Gurmukhi search"
                    onTextEdited: {
                        if (pane.english) {
                            SearchActions.typeEnglish(text)
                            return
                        }
                        const mapped = SearchActions.typeGurmukhi(text)
                        if (text !== mapped)
                            text = mapped
                        cursorPosition = length
                    }
                    // Keys are mapped by the key and Shift, so Shift reaches the letters the
                    // capitals do not give and Caps Lock changes nothing; text that comes
                    // otherwise (pasted, or from an input method) is mapped by onTextEdited.
                    Keys.onPressed: event => {
                        if (pane.english)
                            return
                        event.accepted = SearchActions.typeGurmukhiKey(
                                    event.key, event.modifiers, text.slice(0, selectionStart),
                                    text.slice(selectionEnd))
                        if (event.accepted)
                            pane.syncField()
                    }
                    // Enter opens the first hit; with none, the keyboard goes to the shabad pane.
                    onAccepted: if (!results.openFirst()) pane.focusShabadPane()
                    Keys.onDownPressed: results.enterList()
                    Keys.onEscapePressed: pane.clearSearch()

                    ToolButton {
                        id: clearButton

                        objectName: "clearSearch"
                        visible: searchField.length > 0
                        anchors.right: pane.english ? parent.right : suffixArea.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2715"
                        font.pixelSize: 14
                        focusPolicy: Qt.TabFocus
                        Accessible.name: "Clear search"
                        Accessible.onPressAction: clicked()
                        onClicked: {
                            pane.clearSearch()
                            searchField.forceActiveFocus()
                        }
                    }

                    MouseArea {
                        id: suffixArea

                        visible: !pane.english
                        anchors.right: parent.right
                        width: keyboardIcon.width + 12
                        height: parent.height
                        onClicked: {
                            searchField.forceActiveFocus()
                            SearchActions.toggleKeyboard()
                        }

                        ToolButton {
                            id: keyboardIcon

                            objectName: "keyboardIcon"
                            anchors.centerIn: parent
                            text: "\u2328"
                            font.pixelSize: 20
                            onClicked: SearchActions.toggleKeyboard()
                            Accessible.name: OnScreenKeyboard.keyboardVisible ? "Close Gurmukhi keyboard"
                                                                                 : "Open Gurmukhi keyboard"
                            Accessible.onPressAction: SearchActions.toggleKeyboard()
                        }
                    }
                }

                // Which sources the search reads: Sri Guru Granth Sahib (at every start), all of
                // them, or one other source; the others are listed once they are loaded.
                ComboBox {
                    id: sourceDropDown

                    objectName: "sourceChoice"
                    width: Math.min(200, Math.max(130, parent.width * 0.35))
                    height: searchField.height
                    model: SearchActions.sourceChoices
                    textRole: "title"
                    displayText: pane.sourceTitle(SearchActions.sourceChoices, SearchState.source)
                    font.pixelSize: 13
                    focusPolicy: Qt.TabFocus
                    onActivated: index => SearchActions.chooseSource(SearchActions.sourceChoices[index].key)
                    Accessible.name: "Sources searched: " + displayText

                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index

                        objectName: "sourceChoice_" + (modelData.key || "scripture")
                        width: sourceDropDown.popup.width
                        text: modelData.title
                        font.pixelSize: 13
                        enabled: modelData.enabled
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.title
                    }

                    contentItem: Text {
                        leftPadding: 6
                        rightPadding: sourceDropDown.indicator.width
                        text: sourceDropDown.displayText
                        font: sourceDropDown.font
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }

                    popup.width: Math.max(width, 260)
                }
            }

            Flickable {
                width: parent.width
                height: results.listHeight
                contentWidth: width
                contentHeight: underField.height
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: underField

                    width: parent.width

                    PunjabiKeyboard {
                        visible: OnScreenKeyboard.keyboardVisible
                        width: Math.min(pane.windowWidth - 100, parent.width)
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    ResultsList {
                        id: results

                        width: parent.width
                        height: implicitHeight
                        onResultsTextTapped: if (!pane.inTab) pane.focusShabadPane()
                        onLeftList: searchField.forceActiveFocus()
                    }
                }
            }
        }
    }
}
