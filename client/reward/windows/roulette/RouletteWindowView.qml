import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    id: window

    title: term("BalanceRoulette.Title")
    icon: "crystal"
    bodyWidth: 960
    bodyHeight: 470

    component Amount: Row {
        property string icon
        property int amount
        property real iconSize: 40
        property int textSize: Theme.headingSize
        spacing: 6
        visible: amount > 0

        Icon { anchors.verticalCenter: parent.verticalCenter; name: parent.icon; size: parent.iconSize }
        Label { anchors.verticalCenter: parent.verticalCenter; height: parent.iconSize; text: parent.amount; size: parent.textSize }
    }

    Well {
        id: well
        width: parent.width
        height: 200

        CellStrip {
            id: strip
            objectName: "rouletteStrip"
            anchors { fill: parent; margins: 10 }
            cellWidth: 150
            model: view.Cells
            position: view.Position

            delegate: Item {
                objectName: "rouletteCell" + index
                width: strip.cellWidth
                height: strip.height

                Slab {
                    objectName: "cellSlab"
                    anchors { fill: parent; margins: 6 }
                    color: Theme[cell.Color] || Theme.panel

                    Column {
                        anchors.centerIn: parent
                        spacing: 8

                        Amount {
                            objectName: "cellCrystals"
                            anchors.horizontalCenter: parent.horizontalCenter
                            icon: "crystal"
                            amount: cell.Crystals
                        }
                        Amount {
                            objectName: "cellCoins"
                            anchors.horizontalCenter: parent.horizontalCenter
                            icon: "coin"
                            amount: cell.Coins
                        }
                    }
                }
            }
        }

        Icon {
            objectName: "roulettePointer"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 }
            name: "pointer"
            size: 56
        }
    }

    Item {
        id: middle
        anchors { top: well.bottom; topMargin: Theme.gap; left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: Theme.gap }

        Paragraph {
            objectName: "descriptionPanel"
            anchors.fill: parent
            visible: view.IsDescriptionShown
            text: term("BalanceRoulette.Description")
        }

        Column {
            objectName: "rewardsPanel"
            anchors.centerIn: parent
            spacing: 6
            visible: view.IsRewardsShown

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 44
                text: term("BalanceRoulette.Won")
                size: Theme.headingSize
                color: Theme.goldText
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40

                Amount { objectName: "crystalsContainer"; icon: "crystal"; amount: view.WonCrystals }
                Amount { objectName: "coinsContainer"; icon: "coin"; amount: view.WonCoins }
            }
        }
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        // Kept while every button is hidden during the spin, so the text above does not jump.
        height: 78
        spacing: Theme.gap * 2

        Button {
            objectName: "spinButton"
            visible: view.IsSpinShown
            width: 300
            height: 78
            text: term("BalanceRoulette.Spin")
            onClicked: view.ClickSpin()
        }
        Button {
            objectName: "chargeButton"
            visible: view.IsChargeShown
            width: 300
            height: 78
            color: Theme.blue
            icon: "ad"
            text: term("BalanceRoulette.Charge")
            onClicked: view.ClickCharge()
        }
        Button {
            objectName: "thanksButton"
            visible: view.IsThanksShown
            width: 300
            height: 78
            text: term("BalanceRoulette.Thanks")
            onClicked: view.Close()
        }
    }
}
