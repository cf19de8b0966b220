import QtQuick
import Zovu.Ui

ProgressBar {
    id: bar
    objectName: "checkpointBar"
    anchors.horizontalCenter: parent.horizontalCenter
    y: view.Top
    width: 440
    height: 42
    color: Theme.glass
    value: view.Fraction

    Behavior on value {
        NumberAnimation { duration: 2 * Theme.pop; easing.type: Easing.OutCubic }
    }

    Row {
        anchors.centerIn: parent
        spacing: 10

        Label { height: bar.height; text: view.Visits + "/" + view.Total; size: Theme.bodySize }

        Label {
            height: bar.height
            text: term("Course.Progress", {N: Math.round(100 * view.Fraction)})
            size: Theme.smallSize
            color: Theme.goldText
        }
    }

    Icon { anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.left } name: "player"; size: 56 }
    Icon { anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.right } name: "finish"; size: 60 }
}
