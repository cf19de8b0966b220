import QtQuick
import Zovu.Ui

// One line of input. It shows `text` and reports what the player made of it; the view stores that, or something else.
Rectangle {
    id: field

    property string text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property bool invalid: false

    signal edited(string text)
    // Return was pressed, or the field lost the keyboard.
    signal finished()

    implicitWidth: 360
    implicitHeight: 62
    radius: 16
    color: enabled && !readOnly ? Theme.paper : Theme.softText
    border { color: invalid ? Theme.red : input.activeFocus ? Theme.yellow : Theme.ink; width: Theme.outline }
    onVisibleChanged: if (!visible) input.focus = false

    Label {
        id: hint
        visible: input.displayText === ""
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        align: Qt.AlignLeft
        size: Theme.bodySize
        heavy: false
        outlined: false
        color: Theme.grey
    }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        text: field.text
        font: ui.Font(Theme.bodySize)
        color: Theme.ink
        selectionColor: Theme.blue
        selectByMouse: true
        maximumLength: 256
        onTextEdited: {
            field.edited(text)
            if (text !== field.text) text = Qt.binding(() => field.text)
        }
        onAccepted: focus = false
        onActiveFocusChanged: if (!activeFocus) field.finished()
    }
}
