import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tarvik

// "Own Slides": the operator's own slides in order, each shown, edited, moved or removed (the one
// removed last can be put back), and the field that adds a slide or edits one, typed as the
// announcement is: in Gurmukhi from the scripture's font encoding while "Type in Gurmukhi" is on.
Popup {
    id: editor

    // The slide whose text the field edits, or -1 while the field adds a new slide.
    property int editingIndex: -1
    // The field's text before its last edit, from which typing in Gurmukhi is converted.
    property string typedBefore: ""

    function fill(text) {
        typedBefore = text
        field.text = text
        field.cursorPosition = text.length
    }

    function startEdit(index) {
        editingIndex = index
        fill(OwnSlides.texts[index])
        field.forceActiveFocus(Qt.TabFocusReason)
    }

    function stopEdit() {
        editingIndex = -1
        fill("")
    }

    function save() {
        if (OwnSlideActions.save(editingIndex, field.text, SlideControls.gurbaniLang))
            stopEdit()
        field.forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: "ownSlidesEditor"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent ? parent.width - 40 : 560)
    height: Math.min(content.implicitHeight + 32, parent ? parent.height - 40 : 560)
    modal: true
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape
    onOpened: field.forceActiveFocus(Qt.TabFocusReason)
    onClosed: {
        stopEdit()
        ReadingPosition.focusNode.requestFocus()
    }

    background: Rectangle { color: "white"; border.color: Theme.accent; radius: 6 }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Accessible.Dialog
        Accessible.name: "Own Slides"

        Column {
            id: content

            objectName: "ownSlideList"
            width: parent.width
            spacing: 8

            Text {
                text: "Own Slides"
                font.pixelSize: 18
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                visible: OwnSlides.texts.length === 0
                width: parent.width
                text: "No own slides yet: type a text below and add it."
                font.pixelSize: 13
                color: "#606060"
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Repeater {
                // By index: the rows stay the same items when a text changes.
                model: OwnSlides.names.length

                Rectangle {
                    id: slideRow

                    required property int index
                    readonly property string name: index < OwnSlides.names.length ? OwnSlides.names[index] : ""
                    readonly property string number: String(index + 1)

                    objectName: "ownSlideRow"
                    width: content.width
                    height: 36
                    radius: 4
                    color: editor.editingIndex === index ? Theme.accentTint : "#F4F4F4"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: "Own slide " + number + ": " + name

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.right: rowButtons.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: slideRow.number + ". " + slideRow.name
                        font.family: "Noto Sans Gurmukhi"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }

                    Row {
                        id: rowButtons

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        RowButton {
                            objectName: "showOwnSlide"
                            symbol: "▶"
                            Accessible.name: "Show own slide " + slideRow.number
                            onClicked: OwnSlideActions.show(slideRow.index)
                        }
                        RowButton {
                            objectName: "editOwnSlide"
                            symbol: "✎"
                            Accessible.name: "Edit own slide " + slideRow.number
                            onClicked: editor.startEdit(slideRow.index)
                        }
                        RowButton {
                            objectName: "moveOwnSlideUp"
                            symbol: "▲"
                            enabled: editor.editingIndex < 0 && slideRow.index > 0
                            Accessible.name: "Move own slide " + slideRow.number + " up"
                            onClicked: OwnSlides.move(slideRow.index, slideRow.index - 1)
                        }
                        RowButton {
                            objectName: "moveOwnSlideDown"
                            symbol: "▼"
                            enabled: editor.editingIndex < 0
                                     && slideRow.index < OwnSlides.texts.length - 1
                            Accessible.name: "Move own slide " + slideRow.number + " down"
                            onClicked: OwnSlides.move(slideRow.index, slideRow.index + 1)
                        }
                        RowButton {
                            objectName: "removeOwnSlide"
                            symbol: "✕"
                            enabled: editor.editingIndex < 0
                            Accessible.name: "Remove own slide " + slideRow.number
                            onClicked: OwnSlides.remove(slideRow.index)
                        }
                    }
                }
            }

            Row {
                visible: OwnSlides.canUndoRemove
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, content.width - 140)
                    text: "Removed: " + OwnSlides.removedName
                    font.family: "Noto Sans Gurmukhi"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                GradientButton {
                    objectName: "undoRemoveOwnSlide"
                    width: 130
                    text: "Undo Remove"
                    onClicked: OwnSlides.undoRemove()
                }
            }

            Rectangle { width: content.width; height: 1; color: "#C0C0C0" }

            Row {
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Type in Gurmukhi"
                    font.pixelSize: 13
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Switch {
                    objectName: "ownSlideGurmukhiSwitch"
                    palette.dark: Theme.accent
                    palette.midlight: Theme.border
                    checked: SlideControls.gurbaniLang
                    focusPolicy: Qt.TabFocus
                    Accessible.name: "Type in Gurmukhi"
                    onToggled: {
                        PaneActions.setAnnouncementGurmukhi(checked)
                        checked = Qt.binding(() => SlideControls.gurbaniLang)
                    }
                }
            }

            ScrollView {
                width: content.width
                height: 4 * 20 + 16

                TextArea {
                    id: field

                    objectName: "ownSlideField"
                    placeholderText: editor.editingIndex < 0 ? "Type a new slide's text ..."
                                                             : "Type the slide's text ..."
                    font.family: "Noto Sans Gurmukhi"
                    font.pixelSize: 14
                    wrapMode: TextEdit.Wrap
                    background: Rectangle { border.color: "#C0C0C0"; radius: 4 }
                    Accessible.name: editor.editingIndex < 0
                                     ? "New own slide text"
                                     : "Text of own slide " + (editor.editingIndex + 1)
                    onTextChanged: {
                        const shown = DeskActions.announcementInput(editor.typedBefore, text,
                                                                    SlideControls.gurbaniLang)
                        if (shown !== text) {
                            text = shown
                            cursorPosition = text.length
                        }
                        editor.typedBefore = text
                    }
                }
            }

            Row {
                spacing: 8

                GradientButton {
                    objectName: "saveOwnSlide"
                    width: 130
                    text: editor.editingIndex < 0 ? "Add Slide" : "Save Slide"
                    enabled: field.text.trim().length > 0
                    onClicked: editor.save()
                }

                GradientButton {
                    objectName: "cancelOwnSlideEdit"
                    visible: editor.editingIndex >= 0
                    width: 130
                    text: "Cancel Edit"
                    onClicked: editor.stopEdit()
                }

                GradientButton {
                    objectName: "closeOwnSlides"
                    width: 100
                    text: "Close"
                    onClicked: editor.close()
                }
            }
        }
    }

    // A row's small button, drawn as one symbol.
    component RowButton: DeskIconButton {
        width: 30
        height: 30
        symbolSize: 16
        symbolColor: Theme.accent
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
}
