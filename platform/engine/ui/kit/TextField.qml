import QtQuick
import Zovu.Ui

// One line of input. It shows `text` and reports what the player made of it; the view stores that, or something else,
// and may put the caret at `caret` after each edit. The edit ends on Return, on the keyboard's done key, or on a tap
// anywhere outside the field; that tap then goes on to whatever it touched, so a tap on a button both ends the edit
// and presses the button, in that order.
Rectangle {
    id: field

    property string text
    // Where the caret goes after an edit, or -1 to leave it where the input put it.
    property int caret: -1
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property bool invalid: false
    readonly property bool editing: input.activeFocus

    signal edited(string text, int caret)
    // Return or done was pressed, the field was tapped away from, or it lost the keyboard.
    signal finished()
    // Return or done was pressed, after `finished`: a form with one field may take that as its button.
    signal submitted()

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
        objectName: "input"
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        text: field.text
        font: ui.Font(Theme.bodySize)
        color: Theme.ink
        selectionColor: Theme.blue
        selectByMouse: true
        maximumLength: 256
        EnterKey.type: Qt.EnterKeyDone
        onTextEdited: {
            field.edited(text, cursorPosition)
            if (text !== field.text) text = Qt.binding(() => field.text)
            if (field.caret >= 0) cursorPosition = Math.min(field.caret, length)
        }
        onAccepted: {
            focus = false
            field.submitted()
        }
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Done) {
                focus = false
                event.accepted = true
                field.submitted()
            }
        }
        onActiveFocusChanged: if (!activeFocus) field.finished()
    }

    // While the field is edited, a press anywhere outside it ends the edit and then passes on.
    MouseArea {
        parent: field.Window.contentItem
        anchors.fill: parent
        z: 1e6
        enabled: input.activeFocus
        visible: enabled
        onPressed: mouse => {
            const inside = field.contains(mapToItem(field, mouse.x, mouse.y))
            mouse.accepted = false
            if (!inside) input.focus = false
        }
    }
}
