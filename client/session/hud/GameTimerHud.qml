import QtQuick
import Zovu.Ui

Pill {
    objectName: "gameTimer"
    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.margin }
    icon: "clock"
    text: view.TimerText
}
