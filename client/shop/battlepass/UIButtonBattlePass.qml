import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    // Below the calendar's button, with the season's panel beside it.
    Card {
        objectName: "passButton"
        x: 362
        y: Theme.margin + 208
        width: 92
        height: 92
        color: Theme.purple
        onClicked: view.OpenBattlePass()

        Icon { anchors { fill: parent; margins: 14; bottomMargin: 24 } name: "pass" }

        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
            height: 26
            size: 20
            text: term("BattlePass.Button")
        }

        Badge { objectName: "passBadge"; text: "!"; visible: view.HasUnclaimedRewards; anchors { right: parent.right; top: parent.top; margins: -6 } }
    }

    Rectangle {
        objectName: "seasonInfo"
        visible: view.ShowsSeasonInfo
        x: 362 + 92 + 10
        y: Theme.margin + 208 + 8
        width: 240
        height: 76
        radius: 16
        color: "#cc2a2f6b"

        Label {
            anchors { left: parent.left; right: level.left; top: parent.top; margins: 6 }
            height: 28
            size: Theme.smallSize
            text: view.SeasonName
        }
        Rectangle {
            id: level
            anchors { right: parent.right; top: parent.top; margins: 6 }
            width: 52
            height: 32
            radius: 10
            color: Theme.orange

            Label { objectName: "seasonLevel"; anchors.fill: parent; size: view.IsMaxLevel ? 16 : Theme.smallSize; text: view.LevelText }
        }
        ProgressBar {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            height: 28
            fillColor: Theme.orange
            value: view.MaxLevelProgress > 0 ? view.LevelProgress / view.MaxLevelProgress : 0
            text: view.IsMaxLevel ? "" : view.LevelProgress + " / " + view.MaxLevelProgress
        }
    }
}
