import QtQuick
import Zovu.Ui

Pressable {
    id: button
    objectName: "interactButton"
    Component.onCompleted: ui.KeepClear(button)

    x: Math.round(Math.min(view.Point.x + 40, parent.width - width - Theme.gap))
    y: Math.round(view.Point.y - height / 2)
    width: dial.width + lines.width + 3 * Theme.gap
    height: 88
    keepsFinger: true
    onBegan: view.Press()
    onEnded: view.Release()
    onClicked: view.Click()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.shade
        border { color: "#a0ffffff"; width: Theme.outline }
    }

    Slab {
        id: dial
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        radius: 34
        lip: 4
        color: view.NeedsHolding ? Theme.orange : Theme.green

        Icon { anchors.centerIn: parent; visible: ui.UsesTouch; size: 38; name: "tap" }
        Label { anchors.centerIn: parent; visible: !ui.UsesTouch; size: Theme.headingSize; text: "E" }
    }

    RadialFill {
        objectName: "progress"
        anchors { fill: dial; margins: -9 }
        visible: view.IsHolding
        thickness: 10
        color: Theme.yellow
        value: view.Progress
    }

    Column {
        id: lines
        anchors { left: dial.right; leftMargin: Theme.gap - 4; verticalCenter: parent.verticalCenter }

        Label {
            objectName: "title"
            width: Math.min(implicitWidth, 340)
            size: Theme.smallSize
            color: Theme.softText
            text: view.Title
        }
        Label {
            objectName: "description"
            width: Math.min(implicitWidth, 340)
            size: Theme.bodySize
            text: view.Description
        }
    }
}
