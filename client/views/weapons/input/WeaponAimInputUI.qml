import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    Icon {
        objectName: "crosshair"
        anchors.centerIn: parent
        visible: view.IsCrosshairShown
        name: "crosshair"
        size: 56
    }
    Rectangle {
        objectName: "aimZone"
        x: view.AimZone.x * parent.width
        y: view.AimZone.y * parent.height
        width: view.AimZone.width * parent.width
        height: view.AimZone.height * parent.height
        visible: !view.IsCrosshairShown
        radius: Theme.windowRadius
        color: "transparent"
        border { color: Qt.alpha(Theme.text, 0.5); width: Theme.outline }

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            name: "crosshair"
            size: 56
        }
    }
}
