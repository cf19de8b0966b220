import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.AtBottom ? parent.height - height : Theme.margin
        width: view.Size.width
        height: view.Size.height
        radius: Theme.radius

        Icon {
            id: picture
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            name: view.Icon
            size: 64
        }

        Column {
            anchors { left: picture.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

            Label { width: parent.width; text: view.Title; color: Theme.goldText }
            Label { width: parent.width; text: view.Text; size: Theme.smallSize }
        }
    }
}
