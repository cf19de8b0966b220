import QtQuick
import Zovu.Ui
import "../cards"

WindowFrame {
    title: term("Collections.Title")
    icon: "album"
    accent: Theme.blue
    bodyWidth: 1080
    bodyHeight: 560
    onCloseClicked: view.OnCloseRequested()

    TabRow {
        id: tabs
        model: view.Tabs
        current: view.TabIndex
        onPicked: index => view.OnTabRequested(index)
    }

    ProgressBar {
        objectName: "progressBar"
        anchors { left: tabs.right; right: parent.right; leftMargin: Theme.gap; verticalCenter: tabs.verticalCenter }
        height: 42
        value: view.CurrentUnlocked / view.TotalRequirement
        text: `${view.CurrentUnlocked} / ${view.TotalRequirement}`
    }

    Well {
        anchors { fill: parent; topMargin: tabs.height + 10; bottomMargin: reward.height + 8 }

        ScrollGrid {
            id: grid
            objectName: "memeGrid"
            anchors { fill: parent; margins: 2; leftMargin: 8; rightMargin: 8 }
            topMargin: 6
            bottomMargin: 6
            columns: 7
            cellHeight: 176
            model: view.Items

            delegate: Item {
                objectName: "meme" + index
                width: grid.cellWidth
                height: grid.cellHeight

                MemeTile {
                    anchors { fill: parent; margins: 4 }
                    meme: cell.Meme
                    known: cell.IsWasOnBase
                }
            }
        }
    }

    Label {
        id: reward
        objectName: "rewardText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -8 }
        height: 36
        size: Theme.bodySize
        text: view.Reward
    }
}
