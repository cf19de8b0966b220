import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    Dimmer { color: Theme.ink }
    Spinner { anchors.centerIn: parent; visible: !view.Player }
    VideoSurface { objectName: "video"; anchors.fill: parent; visible: !!view.Player; player: view.Player }

    Button {
        objectName: "skipButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        visible: view.CanSkip
        opacity: view.CanSkip ? 1 : 0
        color: Theme.blue
        icon: "skip"
        iconSize: 36
        text: term("Common.Skip")
        onClicked: view.OnSkipButtonClicked()

        Behavior on opacity {
            NumberAnimation { duration: 1000 }
        }
    }
}
