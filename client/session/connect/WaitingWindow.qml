import QtQuick
import Zovu.Ui

// Keeps the player company until the relay answers.
WindowFrame {
    id: window

    property alias text: message.text

    signal cancelled()

    icon: "signal"
    closable: false
    bodyWidth: 560
    bodyHeight: well.height + Theme.margin + cancel.height

    Well {
        id: well
        width: parent.width
        height: 230

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 136 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 56; name: "globe"; size: 64 }

        Label {
            id: message
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            size: 28
        }
    }

    Button {
        id: cancel
        objectName: "cancelButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 260
        color: Theme.red
        text: term("Common.Cancel")
        onClicked: window.cancelled()
    }
}
