import QtQuick
import Zovu.Ui
import "../../shell/currency"

WindowFrame {
    title: term("StealShop.Title")
    icon: "basket"
    accent: Theme.purple
    bodyWidth: 1060
    bodyHeight: 560
    onCloseClicked: view.OnCloseRequested()

    ScrollGrid {
        id: grid
        anchors { fill: parent; margins: -6 }
        cellHeight: height / 2
        interactive: contentHeight > height
        currentIndex: view.OfferInView
        model: view.Offers

        delegate: Item {
            objectName: cell.Code
            width: grid.cellWidth
            height: grid.cellHeight

            Slab {
                anchors { fill: parent; margins: 6 }
                color: cell.Color

                OfferPicture { anchors.horizontalCenter: parent.horizontalCenter; y: cell.Model ? 42 : 32; size: 142; offer: cell }

                Label {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 8 }
                    size: 24
                    text: cell.Title
                }

                Label {
                    objectName: "amountText"
                    anchors { left: parent.left; right: parent.right; bottom: buyButton.top; margins: 10; bottomMargin: 2 }
                    size: Theme.headingSize
                    text: cell.Amount
                }

                Badge {
                    objectName: "noteBadge"
                    anchors { right: parent.right; top: parent.top; rightMargin: 6; topMargin: 46 }
                    height: 30
                    visible: cell.HasNote
                    text: cell.Note
                }

                Button {
                    id: buyButton
                    objectName: "buyButton"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 8 }
                    height: 62
                    textSize: 30
                    visible: !cell.IsPurchased && cell.Timer === ""
                    enabled: cell.CanBuy
                    text: cell.Price
                    onClicked: view.OnOfferClicked(index)
                }

                Pill {
                    objectName: cell.IsPurchased ? "purchasedPanel" : "timerPanel"
                    anchors { fill: buyButton; margins: 7; leftMargin: 18 }
                    visible: !buyButton.visible
                    color: Theme.groove
                    icon: cell.IsPurchased ? "done" : "clock"
                    text: cell.IsPurchased ? term("StealShop.Purchased") : cell.Timer
                }
            }
        }
    }

    Counter {
        objectName: "gemCounter"
        x: 24
        y: -84
        color: Theme.groove
        icon: "gem"
        text: view.CurrentCrystals
    }
}
