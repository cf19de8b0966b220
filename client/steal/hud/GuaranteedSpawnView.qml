import QtQuick
import Zovu.Ui

Column {
    anchors { top: parent.top; right: parent.right; topMargin: 96; rightMargin: Theme.gap }
    spacing: 6

    Repeater {
        model: view.Countdowns

        Rectangle {
            objectName: "countdown" + index
            width: 270
            height: 38
            radius: height / 2
            color: Theme.glass
            border { color: Theme.ink; width: Theme.outline }

            Label {
                anchors { left: parent.left; right: timer.left; leftMargin: 16; rightMargin: 6; verticalCenter: parent.verticalCenter }
                align: Qt.AlignLeft
                size: Theme.smallSize
                color: cell.Color
                text: cell.Rarity
            }

            Label {
                id: timer
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                width: 108
                align: Qt.AlignRight
                size: Theme.smallSize
                text: cell.Timer
            }
        }
    }
}
