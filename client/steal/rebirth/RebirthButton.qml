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

    Badge {
        objectName: "maxBadge"
        anchors { horizontalCenter: parent.right; horizontalCenterOffset: -8; top: parent.top; topMargin: -8 }
        height: 28
        visible: view.IsMax
        text: term("Rebirth.Max")
    }
}
