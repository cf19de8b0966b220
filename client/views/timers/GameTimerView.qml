import QtQuick
import Zovu.Ui

Pill {
    id: timer
    objectName: "gameTimer"
    anchors.horizontalCenter: parent.horizontalCenter
    y: view.Top
    width: 150
    icon: "clock"
    text: view.Text
    textColor: view.IsRunningOut ? Theme.badText : Theme.text

    Pulse { target: timer; running: view.IsRunningOut; to: 1.12; period: 1000 }
}
