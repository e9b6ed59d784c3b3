import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The service log: the switch with its note, the button that opens the log's folder, and why
// the last row could not be written.
Column {
    id: serviceLogSettings

    Accessible.role: Accessible.Grouping
    Accessible.name: "Collect Statistics"

    Item {
        width: serviceLogSettings.width
        implicitHeight: statisticsSwitch.implicitHeight
        height: implicitHeight

        SettingSwitch {
            id: statisticsSwitch

            objectName: "collectStatistics"
            anchors.left: parent.left
            anchors.right: openLogFolder.left
            anchors.rightMargin: 8
            label: "Collect Statistics"
            note: "Kept on this computer only; nothing is sent."
            checked: Preferences.collectStatistics
            onToggled: on => Preferences.setCollectStatistics(on)
        }

        Button {
            id: openLogFolder

            objectName: "openLogFolder"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Open log folder"
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: ServiceLog.openFolder()
        }
    }

    Text {
        objectName: "serviceLogProblem"
        width: serviceLogSettings.width
        visible: text !== ""
        text: ServiceLog.problem === "" ? "" : "Service log not written: " + ServiceLog.problem
        font.pixelSize: 12
        color: Theme.warning
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
