import QtQuick
import Zovu.Ui

// Beneath the currency bar.
Row {
    id: countdowns
    x: Theme.margin
    y: 80
    Component.onCompleted: ui.KeepClear(countdowns)
    spacing: 8

    Repeater {
        model: view.Countdowns

        Rectangle {
            objectName: "countdown" + index
            width: timer.x + timer.width + rarity.x
            height: 32
            radius: height / 2
            color: Qt.alpha(Theme.ink, 0.8)

            Label {
                id: rarity
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.smallSize - 1
                outlined: false
                color: Theme.lighten(cell.Color, 0.2)
                text: cell.Rarity
            }

            Label {
                id: timer
                anchors { left: rarity.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                align: Qt.AlignLeft
                size: rarity.size
                outlined: false
                text: cell.Timer
            }
        }
    }
}
