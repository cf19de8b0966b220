import QtQuick
import Zovu.Ui
import "../../ads"

WindowFrame {
    title: term("Respawn.Title")
    accent: Theme.red
    closable: false
    bodyWidth: 480
    bodyHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Well {
            width: parent.width
            height: 150

            Icon { id: face; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "dizzy"; size: 128 }

            Paragraph {
                anchors { left: face.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                text: term("Respawn.Hint")
            }
        }

        Button {
            objectName: "respawnButton"
            width: parent.width
            height: 96
            radius: 26
            icon: "play"
            text: term("Common.Continue")
            onClicked: view.Continue()
        }

        AdButton {
            objectName: "skipButton"
            visible: view.CanSkip
            width: parent.width
            text: term("Respawn.Skip")
            onClicked: view.SkipCheckpoint()
        }

        Button {
            objectName: "backInMenuButton"
            width: parent.width
            color: Theme.blue
            icon: "home"
            text: term("Common.Menu")
            onClicked: view.BackToMenu()
        }
    }
}
