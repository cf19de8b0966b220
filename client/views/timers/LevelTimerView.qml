import QtQuick
import Zovu.Ui

Pill {
    objectName: "runTimer"
    anchors { top: parent.top; right: parent.right; topMargin: 20; rightMargin: 176 }
    width: view.Text.length > 5 ? 200 : 150
    icon: "clock"
    text: view.Text
}
