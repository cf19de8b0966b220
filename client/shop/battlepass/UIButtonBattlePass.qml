import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    // At the right end of the top row, left of the settings button, where it stays clear of the character, the
    // counters (a crystal balance of five digits included) and the logo at every width. While the season runs, its
    // panel widens the button.
    Card {
        id: card
        objectName: "passButton"
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin - 4 + Theme.controlHeight + 12; topMargin: Theme.margin }
        width: view.ShowsSeasonInfo ? 226 : 92
        height: 92
        color: Theme.purple
        onClicked: view.OpenBattlePass()

        Item {
            id: face
            width: 92
            height: parent.height

            Icon { anchors { fill: parent; margins: 14; bottomMargin: 24 } name: "pass" }

            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
                height: 26
                size: 20
                text: term("BattlePass.Button")
            }
        }

        Item {
            objectName: "seasonInfo"
            visible: view.ShowsSeasonInfo
            anchors { left: face.right; right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: 8; topMargin: 8; bottomMargin: 12 }

            Label {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 32
                size: Theme.smallSize
                text: view.SeasonName
            }
            Rectangle {
                id: level
                anchors { left: parent.left; bottom: parent.bottom }
                width: 34
                height: 30
                radius: 10
                color: Theme.orange

                Label { objectName: "seasonLevel"; anchors.fill: parent; size: Theme.smallSize; text: view.LevelText }
            }
            ProgressBar {
                anchors { left: level.right; right: parent.right; bottom: parent.bottom; leftMargin: 4 }
                height: 30
                fillColor: Theme.orange
                value: view.MaxLevelProgress > 0 ? view.LevelProgress / view.MaxLevelProgress : 0
                text: view.LevelProgressText

                // Spread evenly between the margins that the view gives.
                Row {
                    id: ticks
                    objectName: "tickContainer"
                    readonly property real tickWidth: 3
                    anchors { fill: parent; topMargin: Theme.outline; bottomMargin: Theme.outline }
                    leftPadding: view.LayoutGroupPadding(width, tickWidth)
                    rightPadding: leftPadding
                    spacing: view.TickCount > 1 ? (width - 2 * leftPadding - view.TickCount * tickWidth) / (view.TickCount - 1) : 0

                    Repeater {
                        model: view.TickCount
                        // Notches from the bar's lower edge, light enough to read on the fill and on the groove.
                        Rectangle { objectName: "tick" + index; y: ticks.height - height; width: ticks.tickWidth; height: Math.round(ticks.height * 0.45); radius: 1; color: Theme.paper; opacity: 0.6 }
                    }
                }
            }
        }

        // On the button's own face, clear of the season's level.
        Badge { objectName: "passBadge"; text: "!"; visible: view.HasUnclaimedRewards; anchors { right: face.right; top: parent.top; margins: -6 } }
    }
}
