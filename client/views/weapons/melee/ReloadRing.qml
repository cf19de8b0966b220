import QtQuick
import Zovu.Ui

// A ring around the attack button.
RadialFill {
    objectName: "reload"
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: 204 }
    width: 132
    height: width
    visible: value > 0
    thickness: 9
    color: Theme.yellow
}
