import QtQuick
import Zovu.Ui
import "../cards"

WindowFrame {
    title: view.Offer.Title
    accent: view.Offer.Color
    bodyWidth: 940
    bodyHeight: 480
    onCloseClicked: view.Close()

    OfferPicture { id: picture; anchors.horizontalCenter: buyButton.horizontalCenter; y: 16; size: 230; offer: view.Offer }

    Paragraph {
        objectName: "descriptionText"
        anchors { left: buyButton.left; right: buyButton.right; top: picture.bottom; bottom: buyButton.top; margins: 6 }
        size: 23
        text: view.Description
    }

    Button {
        id: buyButton
        objectName: "buyButton"
        anchors.bottom: parent.bottom
        width: 300
        height: 84
        text: view.Offer.Price
        onClicked: view.Buy()
    }

    Well {
        anchors { fill: parent; leftMargin: buyButton.width + Theme.margin }

        ScrollGrid {
            id: grid
            anchors { fill: parent; margins: 6 }
            columns: 3
            cellHeight: height / 2
            interactive: contentHeight > height
            model: view.Contents

            delegate: Item {
                objectName: "content" + index
                width: grid.cellWidth
                height: grid.cellHeight

                MemeTile {
                    anchors { fill: parent; margins: 7 }
                    meme: cell.Meme
                    nameSize: 20
                }

                Badge {
                    objectName: "percentageBadge"
                    anchors.right: parent.right
                    height: 40
                    color: Theme.groove
                    text: cell.Percentage
                }
            }
        }
    }
}
