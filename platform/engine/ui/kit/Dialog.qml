import QtQuick
import Zovu.Ui

// A message with one button, or with two when it has a `cancelText`. Children go between the text and the buttons.
WindowFrame {
    id: dialog

    property alias text: message.text
    property alias confirmText: confirmButton.text
    property alias confirmColor: confirmButton.color
    property alias confirmEnabled: confirmButton.enabled
    property var cancelText
    default property alias extras: extras.data

    signal confirmed()
    signal cancelled()

    bodyWidth: 600
    bodyHeight: column.height
    closable: false
    // Escape is the cancel button; a message with one button waits for it.
    closesOnEscape: cancelText !== undefined
    onCloseClicked: cancelled()

    content: Column {
        id: column
        width: parent.width
        spacing: Theme.margin - 4

        Well {
            width: parent.width
            height: Math.max(130, message.height + 2 * Theme.margin)

            Paragraph {
                id: message
                objectName: "messageText"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                height: Math.min(implicitHeight, 340)
                size: 28
            }
        }

        Column {
            id: extras
            width: parent.width
            spacing: Theme.gap
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            Button {
                objectName: "cancelButton"
                visible: dialog.cancelText !== undefined
                width: 260
                text: dialog.cancelText
                color: Theme.blue
                onClicked: dialog.cancelled()
            }

            Button {
                id: confirmButton
                objectName: "confirmButton"
                width: 260
                text: term("Common.Ok")
                onClicked: dialog.confirmed()
            }
        }
    }
}
