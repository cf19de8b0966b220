import QtQuick
import Zovu.Ui

// After the counters and the shop's button.
Card {
    objectName: "skinsButton"
    x: 470
    y: Theme.margin
    width: 92
    height: 92
    color: Theme.purple
    onClicked: view.Open()

    Icon { anchors { fill: parent; margins: 14; bottomMargin: 24 } name: "shirt" }

    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
        height: 26
        size: 20
        text: term("Skins.Button")
    }
}
