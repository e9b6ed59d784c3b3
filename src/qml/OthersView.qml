import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// Other tools: a random shabad and the day's hukamnama (typed in by the operator), each opened in
// the shabad pane (the slide stays as it is until the operator steps).
Flickable {
    id: othersView

    // On the single display the shabad pane is a tab of its own, shown for the chosen shabad.
    property bool singleDisplay: false
    // The hukamnama's ang is being typed in.
    property bool entering: false

    function open(line) {
        DeskActions.showInPane(line)
        if (othersView.singleDisplay)
            PaneActions.showShabadTab()
    }

    objectName: "othersView"
    contentHeight: rows.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // The ang field and the shabads of the typed ang come in at the foot: scrolled into view, the
    // field taking the keys.
    onContentHeightChanged: {
        if (othersView.entering)
            othersView.contentY = Math.max(0, othersView.contentHeight - othersView.height)
    }
    onEnteringChanged: {
        if (othersView.entering)
            angField.forceActiveFocus()
    }

    Column {
        id: rows

        width: othersView.width
        padding: 8
        spacing: 6

        ToolRow {
            objectName: "showRandomShabad"
            symbol: "⟳"
            text: " Show Random Shabad"
            onClicked: {
                DeskActions.showRandomShabad()
                if (othersView.singleDisplay)
                    PaneActions.showShabadTab()
            }
        }

        // The day's hukamnama, typed in by the operator: the app fetches nothing.
        ToolRow {
            objectName: "dailyHukamnama"
            symbol: "🖴"
            text: DailyHukamnama.enteredToday ? " " + DailyHukamnama.label : " Daily Hukamnama"
            onClicked: {
                if (DailyHukamnama.enteredToday)
                    othersView.open(DailyHukamnama.todaysLine())
                else
                    othersView.entering = !othersView.entering
            }
        }

        Text {
            width: rows.width - 2 * rows.padding
            leftPadding: 12
            text: DailyHukamnama.enteredToday
                  ? "Entered by hand for today."
                  : "Entered by hand: the app fetches nothing. Type today's ang once; it is kept for the day."
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.noteText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Button {
            objectName: "changeHukamnama"
            visible: DailyHukamnama.enteredToday && !othersView.entering
            text: "Change"
            Accessible.role: Accessible.Button
            Accessible.name: "Change today's hukamnama"
            Accessible.onPressAction: clicked()
            onClicked: othersView.entering = true
        }

        Row {
            visible: othersView.entering
            spacing: 8
            leftPadding: 12

            TextField {
                id: angField

                objectName: "hukamnamaAng"
                width: 90
                placeholderText: "Ang"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator { bottom: 1; top: 1430 }
                Accessible.role: Accessible.EditableText
                Accessible.name: "Ang of today's hukamnama"
                onAccepted: DailyHukamnama.findAng(text)
            }

            Button {
                objectName: "findHukamnama"
                text: "Find"
                Accessible.role: Accessible.Button
                Accessible.name: "Find the shabads of that ang"
                Accessible.onPressAction: clicked()
                onClicked: DailyHukamnama.findAng(angField.text)
            }
        }

        Text {
            visible: othersView.entering && DailyHukamnama.problem !== ""
            leftPadding: 12
            text: DailyHukamnama.problem
            color: Theme.warning
            font.pixelSize: 12
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Repeater {
            model: othersView.entering ? DailyHukamnama.choices : []

            ItemDelegate {
                required property var modelData

                width: rows.width - 2 * rows.padding
                leftPadding: 12
                focusPolicy: Qt.TabFocus
                text: modelData.name
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: 15
                Accessible.role: Accessible.Button
                Accessible.name: "Hukamnama: " + text
                Accessible.onPressAction: clicked()
                onClicked: DailyHukamnama.choose(modelData)
            }
        }

        Connections {
            target: DailyHukamnama

            function onChosen(line) {
                // The field goes away with its keys: the arrows step the opened shabad.
                othersView.forceActiveFocus()
                othersView.entering = false
                othersView.open(line)
            }
        }
    }

    // A row that Tab reaches and Space or Enter presses: an icon and its text.
    component ToolRow: ItemDelegate {
        id: toolRow

        property string symbol

        font.pixelSize: 15
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: text.trim()
        Accessible.onPressAction: clicked()

        contentItem: Text {
            text: toolRow.symbol + toolRow.text
            font: toolRow.font
            Accessible.ignored: true
        }
    }
}
