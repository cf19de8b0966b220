import QtQuick
import Zovu.Ui
import "../../session/hud"

SideButton {
    objectName: "rebirthButton"
    place: 1
    enabled: !view.IsMax
    color: Theme.pink
    icon: "rebirth"
    caption: term("Rebirth.Button")
    key: "B"
    onClicked: view.OpenRebirthWindow()

    Rectangle {
        id: highlight
        objectName: "tutorialHighlight"
        anchors { fill: parent; margins: -10 }
        z: -1
        radius: 26
        color: "transparent"
        border { color: Theme.yellow; width: 6 }
        visible: view.IsHighlighted

        Pulse { target: highlight; to: 1.08 }
    }

    Badge {
        objectName: "maxBadge"
        anchors { horizontalCenter: parent.right; horizontalCenterOffset: -8; top: parent.top; topMargin: -8 }
        height: 28
        visible: view.IsMax
        text: term("Rebirth.Max")
    }
}
