import QtQuick
import Zovu.Ui

Item {
    readonly property real columnWidth: 510

    anchors.fill: parent

    IconButton {
        objectName: "settingsButton"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        size: 64
        icon: "settings"
        onClicked: view.Show()
    }

    WindowFrame {
        visible: view.IsOpen
        title: term("Settings.Title")
        icon: "settings"
        bodyWidth: 2 * columnWidth + Theme.gap
        bodyHeight: left.height + Theme.margin + buttons.height
        onCloseClicked: view.Hide()

        Column {
            id: left
            spacing: Theme.gap

            SoundSection { width: columnWidth }
            InterfaceSection { width: columnWidth }
        }

        CameraSection { anchors.right: parent.right; width: columnWidth; height: left.height }

        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            Button {
                objectName: "disconnectButton"
                width: 340
                color: Theme.red
                icon: "exit"
                text: term("Settings.Leave")
                onClicked: view.Disconnect()
            }

            Button {
                objectName: "continueButton"
                width: 340
                icon: "play"
                text: term("Common.Continue")
                onClicked: view.Hide()
            }
        }
    }
}
