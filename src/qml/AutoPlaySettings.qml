import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// The auto play block: the "Auto Play" switch and, while its panel is open, the delay slider.
Item {
    id: autoPlay

    height: Preferences.autoPlayPanelHeight
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: "Auto play"

    Column {
        width: parent.width

        SettingSwitch {
            width: parent.width
            label: "Auto Play"
            checked: Preferences.autoPlayOn
            onToggled: on => SettingsActions.setAutoPlay(on, autoPlay.Window.height)
        }

        Item {
            width: parent.width
            height: 50
            visible: Preferences.autoPlayPanelOpen

            Text {
                id: delayLabel

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.StyledText
                text: "Delay <font color='#8A8A8A' size='2'>(Seconds) (Default:10)</font>"
                font.pixelSize: 14
                color: Theme.settingsText
                Accessible.role: Accessible.StaticText
                Accessible.name: "Delay (Seconds) (Default:10)"
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Text {
                    objectName: "delayValue"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    horizontalAlignment: Text.AlignRight
                    text: Math.trunc(Preferences.autoPlayDelay).toString()
                    font.pixelSize: 14
                    color: Theme.settingsText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Delay " + text + " seconds"
                }

                Slider {
                    width: Math.max(80, Math.min(180, autoPlay.width - delayLabel.width - 40))
                    from: 0
                    to: 20
                    stepSize: 0
                    value: Preferences.autoPlayDelay
                    onMoved: Preferences.setAutoPlayDelay(value)
                    Accessible.name: "Auto play delay"
                }
            }
        }
    }
}
