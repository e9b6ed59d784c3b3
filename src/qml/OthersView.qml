import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// Other tools: a random shabad opened in the shabad pane (the slide stays as it is until the
// operator steps); the daily hukamnama is still to come and its row does nothing yet.
Column {
    id: othersView

    // On the single display the shabad pane is a tab of its own, shown for the chosen shabad.
    property bool singleDisplay: false

    objectName: "othersView"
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

    ToolRow {
        objectName: "dailyHukamnama"
        symbol: "🖴"
        text: " Daily Hukamnama"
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
