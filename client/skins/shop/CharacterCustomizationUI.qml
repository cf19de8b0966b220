import QtQuick
import Zovu.Render
import Zovu.Ui
import "../../shell/currency"

WindowFrame {
    title: term("Skins.Title")
    icon: "shirt"
    accent: Theme.purple
    bodyWidth: 1140
    bodyHeight: 580
    onCloseClicked: view.Close()

    Row {
        id: categories
        anchors { left: preview.right; right: parent.right; leftMargin: Theme.gap }
        spacing: 6

        Repeater {
            model: view.Categories

            Card {
                objectName: "category" + index
                width: (categories.width - 11 * categories.spacing) / 12
                height: width
                radius: 14
                color: cell.Highlighted ? Theme.yellow : Theme.well
                selected: cell.Highlighted
                onClicked: view.ChooseCategory(index)

                ModelImage { anchors { fill: parent; margins: 5 } model: cell.Icon }
            }
        }
    }

    Well {
        id: preview
        width: 440
        height: parent.height - buttons.height - Theme.gap

        RawImage {
            objectName: "skinPreview"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) - 8
            height: width
            texture: view.Preview
        }

        TouchArea {
            objectName: "previewDrag"
            anchors.fill: parent
            onDragged: (dx, dy) => view.TurnPreview(dx)
        }

        Column {
            anchors { left: parent.left; top: parent.top; margins: 10 }
            spacing: 8

            Counter { objectName: "skinsCoinCounter"; height: 44; icon: "coin"; text: view.Coins }
            Counter { objectName: "skinsGemCounter"; height: 44; icon: "gem"; text: view.Gems }
        }
    }

    Row {
        id: buttons
        anchors { left: preview.left; bottom: parent.bottom }
        width: preview.width
        height: 76
        spacing: Theme.gap

        Button {
            objectName: "buyForCoinsButton"
            visible: view.ShowsCoinsButton
            width: parent.width
            height: parent.height
            enabled: view.CanBuyWithCoins
            color: Theme.yellow
            icon: "coin"
            text: view.CoinsPrice
            onClicked: view.BuySelectedPart()
        }

        Button {
            objectName: "buyForCrystalsButton"
            visible: view.ShowsCrystalsButton
            width: parent.width
            height: parent.height
            enabled: view.CanBuyWithCrystals
            color: Theme.pink
            icon: "gem"
            text: view.CrystalsPrice
            onClicked: view.BuySelectedPart()
        }

        Button {
            objectName: "getInBattlePassButton"
            visible: view.ShowsBattlePassButton
            width: parent.width
            height: parent.height
            color: Theme.orange
            icon: "star"
            text: term("Skins.GetInBattlePass")
            onClicked: view.OpenBattlePass()
        }

        Button {
            objectName: "getInDailyRewardButton"
            visible: view.ShowsDailyRewardButton
            width: parent.width
            height: parent.height
            color: Theme.orange
            icon: "gift"
            text: term("Skins.GetInDailyReward")
            onClicked: view.OpenDailyReward()
        }

        Button {
            objectName: "getInShopButton"
            visible: view.ShowsShopButton
            width: parent.width
            height: parent.height
            color: Theme.blue
            icon: "basket"
            text: term("Skins.GetInShop")
            onClicked: view.OpenShop()
        }
    }

    Well {
        anchors { fill: parent; leftMargin: preview.width + Theme.gap; topMargin: categories.height + 10 }

        ScrollGrid {
            id: grid
            objectName: "skinGrid"
            anchors { fill: parent; margins: 6 }
            columns: 5
            model: view.Cells

            delegate: Item {
                width: grid.cellWidth
                height: grid.cellHeight

                Card {
                    objectName: "skin" + index
                    anchors { fill: parent; margins: 6 }
                    radius: 18
                    color: cell.IsNone ? Theme.groove : cell.Background
                    selected: cell.Highlighted
                    onClicked: view.ChooseCell(index)

                    Icon {
                        visible: cell.IsNone
                        anchors { fill: parent; margins: 30 }
                        name: "close"
                    }

                    ModelImage {
                        objectName: "skinIcon"
                        visible: !cell.IsNone
                        anchors { fill: parent; margins: 8 }
                        model: cell.Icon
                    }

                    Icon {
                        objectName: "lockedMark"
                        visible: cell.Locked
                        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                        width: 34
                        height: 34
                        name: "lock"
                    }

                    Icon {
                        objectName: "appliedMark"
                        visible: cell.Applied
                        anchors { right: parent.right; top: parent.top; margins: 6 }
                        width: 34
                        height: 34
                        name: "check"
                    }
                }
            }
        }
    }
}
