import QtQuick
import QtQuick.Controls.Basic
import Tarvik

// Empty and Waheguru slides, and the announcement block. The "Announcement in Gurmukhi" switch
// moves at any time. On the slide control pane, while it is on, what is typed is converted from
// the scripture's font encoding to Gurmukhi; on the single display the text is kept as typed.
Flickable {
    id: insertView

    // Holds the field's text (property "text") beyond the life of this view.
    required property QtObject announcement
    property bool singleDisplay: false
    readonly property real windowWidth: Window.width
    readonly property bool gurmukhi: singleDisplay ? SingleDisplayTabs.gurbaniLang
                                                   : SlideControls.gurbaniLang
    readonly property bool convertsTyping: gurmukhi && !singleDisplay

    // Where the view stands when it cannot show all it holds: from the announcement heading
    // down, or, when even that does not fit, the field and its button (the empty and Waheguru
    // slides are also in the drawer beside it).
    function showAnnouncementBlock() {
        const fromHeading = heading.y
        const fromField = fieldBox.y - 4
        const target = contentHeight - fromHeading <= height ? fromHeading : fromField
        contentY = Math.max(0, Math.min(target + block.y, contentHeight - height))
    }

    objectName: "insertView"
    Component.onCompleted: {
        if (singleDisplay)
            announcement.text = ""
        else
            field.text = announcement.text
        if (contentHeight > height)
            Qt.callLater(showAnnouncementBlock)
    }
    contentHeight: block.height + 16
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: block

        x: 8
        y: 8
        spacing: 6

        IconRow {
            objectName: "addEmptySlide"
            symbol: "👁"
            crossedOut: true
            text: " Add Empty Slide"
            onClicked: DeskActions.addEmptySlide()
        }

        IconRow {
            objectName: "addWaheguruSlide"
            symbol: "●"
            text: " Add Waheguru Slide"
            onClicked: DeskActions.addWaheguruSlide()
        }

        Rectangle { width: insertView.windowWidth / 5.5; height: 1; color: "#C0C0C0" }

        Text {
            id: heading

            width: insertView.windowWidth / 5.5
            text: "🕬 ADD ANNOUNCEMENT SLIDE"
            font.pixelSize: 14
            font.bold: true
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: "ADD ANNOUNCEMENT SLIDE"
        }

        Row {
            width: insertView.windowWidth / 5.5
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Announcement in Gurmukhi"
                font.pixelSize: 13
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Switch {
                objectName: "gurmukhiSwitch"
                palette.dark: Theme.accent
                palette.midlight: Theme.border
                checked: insertView.gurmukhi
                Accessible.name: "Announcement in Gurmukhi"
                onToggled: {
                    if (insertView.singleDisplay)
                        SingleDisplayTabs.setGurbaniLang(checked)
                    else
                        PaneActions.setAnnouncementGurmukhi(checked)
                    checked = Qt.binding(() => insertView.gurmukhi)
                }
            }
        }

        ScrollView {
            id: fieldBox

            width: insertView.windowWidth / 4.5
            // Two lines when the view is short, so the field and its button fit together.
            height: insertView.height < 150 ? 44 : 4 * 20 + 16

            TextArea {
                id: field

                objectName: "announcementField"
                placeholderText: "Add announcement text here ..."
                font.family: "Noto Sans Gurmukhi"
                font.pixelSize: 14
                wrapMode: TextEdit.Wrap
                background: Rectangle { border.color: "#C0C0C0"; radius: 4 }
                Accessible.name: "Announcement text"
                onActiveFocusChanged: if (activeFocus && insertView.contentHeight > insertView.height)
                                          insertView.showAnnouncementBlock()
                onTextChanged: {
                    const shown = DeskActions.announcementInput(insertView.announcement.text, text,
                                                                insertView.convertsTyping)
                    if (shown !== text) {
                        text = shown
                        cursorPosition = text.length
                    }
                    insertView.announcement.text = text
                }
            }
        }

        Button {
            objectName: "addAnnouncement"
            width: insertView.windowWidth / 5.5
            height: 30
            text: "Add Announcement"
            focusPolicy: Qt.TabFocus
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: {
                DeskActions.addAnnouncement(insertView.announcement.text,
                                            insertView.convertsTyping)
                ReadingPosition.focusNode.requestFocus()
            }
            contentItem: Text {
                text: parent.text
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
            background: Rectangle { radius: 4; gradient: DeskGradient {} }
        }
    }

    // A clickable row: an icon (crossed out when asked) and its text.
    component IconRow: ItemDelegate {
        id: iconRow

        property string symbol
        property bool crossedOut: false

        font.pixelSize: 15
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()

        contentItem: Row {
            Text {
                width: 20
                text: iconRow.symbol
                font.pixelSize: iconRow.font.pixelSize
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true

                Rectangle {
                    visible: iconRow.crossedOut
                    anchors.centerIn: parent
                    width: parent.width
                    height: 2
                    rotation: -45
                    color: "black"
                }
            }

            Text {
                text: iconRow.text
                font: iconRow.font
                Accessible.ignored: true
            }
        }
    }
}
