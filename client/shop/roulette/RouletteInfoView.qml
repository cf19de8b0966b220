import QtQuick
import Zovu.Ui

WindowFrame {
    id: frame

    title: view.Title
    icon: "chest"
    bodyWidth: 900
    bodyHeight: 470
    onCloseClicked: view.Close()

    Label {
        id: descriptionLabel
        objectName: "rouletteInfoDescription"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 34
        text: view.Description
        size: Theme.bodySize
        color: Theme.softText
    }

    Item {
        id: chest
        anchors { left: parent.left; top: descriptionLabel.bottom; topMargin: 8 }
        width: 230
        height: 250

        Icon {
            visible: !view.IsLimited
            objectName: "rouletteInfoChest"
            anchors.centerIn: parent
            name: view.ChestIcon
            size: 190
        }

        Grid {
            visible: view.IsLimited
            objectName: "rouletteInfoMarks"
            anchors.centerIn: parent
            columns: 3
            spacing: 6

            Repeater {
                model: view.Marks

                Well {
                    objectName: "rouletteMark" + index
                    width: 70
                    height: 70

                    Icon { anchors.centerIn: parent; name: cell.Icon; size: 56; opacity: cell.IsPurchased ? 0.35 : 1 }
                    Icon {
                        objectName: "rouletteMarkUsed" + index
                        visible: cell.IsPurchased
                        anchors.centerIn: parent
                        name: "done"
                        size: 40
                    }
                }
            }
        }
    }

    ScrollList {
        id: prizes
        objectName: "rouletteInfoItems"
        anchors { left: chest.right; right: parent.right; top: descriptionLabel.bottom; leftMargin: Theme.gap; topMargin: 8 }
        height: 250
        orientation: ListView.Horizontal
        model: view.Items

        delegate: Slab {
            objectName: "roulettePrize" + index
            width: 150
            height: prizes.height - 14
            color: cell.Amount > 0 || !!cell.Icon ? Theme.yellow : Theme.blue

            PrizePicture {
                anchors { fill: parent; margins: 12; bottomMargin: 70 }
                prize: cell
            }
            Label {
                anchors { left: parent.left; right: parent.right; bottom: chanceText.top; margins: 6 }
                height: 30
                text: cell.Name
                size: Theme.smallSize
            }
            Label {
                id: chanceText
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
                height: 30
                text: cell.Chance
                size: Theme.bodySize
                color: Theme.goldText
            }
        }
    }

    Button {
        objectName: "rouletteBuyButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 320
        height: 70
        enabled: view.IsInteractable
        color: !view.IsInteractable ? Theme.grey : view.IsMoneyPrice ? Theme.paper : Theme.green
        icon: view.PaymentIcon
        iconSize: 40
        text: view.Price
        onClicked: view.Buy()
    }
}
