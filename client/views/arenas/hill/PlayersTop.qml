import QtQuick
import Zovu.Ui

Rectangle {
    id: board

    readonly property var medals: [Theme.yellow, Theme.softText, Theme.orange]

    x: Theme.margin
    y: 104
    width: 270
    height: 218
    radius: Theme.radius
    color: Theme.glass
    border { color: Theme.ink; width: Theme.outline }

    PopIn { target: board }

    Icon { x: 8; y: 5; size: 38; name: "trophy" }

    Label {
        objectName: "target"
        x: 48; y: 8; width: parent.width - x - Theme.gap; height: 32
        size: Theme.smallSize
        color: Theme.goldText
        text: term("KingOfTheHill.Target", {N: view.PointsToWin})
    }

    Repeater {
        model: view.Places

        Rectangle {
            readonly property bool isFooter: index >= board.medals.length

            objectName: isFooter ? "own" : "top" + index
            x: 9
            y: 46 + index * 39 + (isFooter ? 9 : 0)
            width: board.width - 2 * x
            height: 36
            radius: 12
            color: isFooter ? Theme.panel : Theme.glass

            Label {
                objectName: "place"
                width: 36; height: parent.height
                size: Theme.bodySize
                color: board.medals[index] ?? Theme.text
                text: cell.Place
            }

            Label {
                objectName: "name"
                x: 38; width: 160; height: parent.height
                size: Theme.smallSize
                align: Qt.AlignLeft
                color: cell.IsOwn ? Theme.goodText : Theme.text
                text: cell.NickName || (cell.IsOwn ? term("KingOfTheHill.You") : "")
            }

            Label {
                objectName: "points"
                x: parent.width - width; width: 50; height: parent.height
                size: Theme.bodySize
                text: cell.Points
            }
        }
    }
}
