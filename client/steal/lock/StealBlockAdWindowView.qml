import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("BaseLock.Title")
    accent: Theme.green
    closable: false
    bodyWidth: 680
    bodyHeight: 320

    Well {
        width: parent.width
        height: 224
        clip: true

        Glow { anchors.centerIn: lock; size: 220; opacity: 0.35 }
        Icon { id: lock; x: 46; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 132 }

        Paragraph {
            anchors { fill: parent; margins: Theme.margin; leftMargin: 226 }
            align: Qt.AlignLeft
            text: term("BaseLock.Message")
        }
    }

    Button {
        objectName: "closeButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 340
        height: 78
        icon: "ad"
        text: term("Common.Continue")
        onClicked: view.Close()
    }
}
