import QtQuick
import Zovu.Ui

// Beneath the settings button.
Column {
    objectName: "players"
    anchors { top: parent.top; right: parent.right; topMargin: 92; rightMargin: Theme.gap }
    spacing: 3

    Repeater {
        model: view.Players

        Rectangle {
            width: 200
            height: 28
            radius: height / 2
            color: Theme.glass

            Label {
                anchors { fill: parent; leftMargin: 12; rightMargin: 48 }
                align: Qt.AlignLeft
                text: cell.Name
                size: 18
                outlined: false
                color: cell.IsLocal ? Theme.goldText : Theme.text
            }

            Label {
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                width: 34
                align: Qt.AlignRight
                text: cell.Height
                size: 18
                outlined: false
                color: Theme.softText
            }
        }
    }
}
