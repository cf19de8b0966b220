import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("NoAds.Title")
    icon: "ad"
    accent: Theme.yellow
    bodyWidth: 760
    bodyHeight: 400
    onCloseClicked: view.Close()

    Well {
        id: pitch
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: card.left; rightMargin: Theme.gap }
        clip: true

        Glow { anchors.centerIn: badge; size: 200; opacity: 0.35 }
        Icon { id: badge; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
               name: "ad"; size: 112 }

        Paragraph {
            objectName: "pitch"
            anchors { left: parent.left; right: parent.right; top: badge.bottom; bottom: parent.bottom
                      margins: Theme.margin; topMargin: 12 }
            align: Qt.AlignLeft
            text: term("NoAds.Pitch")
        }
    }

    // The shop's own no-ads card, as the menu's shop shows it.
    Slab {
        id: card
        objectName: "card-no_ads"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 330
        color: view.IsPurchased ? Theme.well : Theme.blue

        Icon {
            id: picture
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            name: view.Icon !== "" ? view.Icon : "ad"
            size: 96
        }

        Label {
            id: titleLabel
            objectName: "cardTitle"
            anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: 10; topMargin: 6 }
            height: 40
            text: view.Title
            size: Theme.bodySize
        }

        Label {
            anchors { left: parent.left; right: parent.right; top: titleLabel.bottom; margins: 10; topMargin: 0 }
            height: 70
            text: view.Description
            size: Theme.smallSize - 2
            color: Theme.softText
            wrap: true
        }

        Button {
            objectName: "buyButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            height: 72
            color: Theme.green
            enabled: view.CanBuy
            text: view.IsPurchased ? term("NoAds.Owned")
                : view.InRoubles ? term("NoAds.InMenuShop")
                : view.Price !== "" ? term("NoAds.Buy", {PRICE: view.Price}) : term("NoAds.Unavailable")
            textSize: Theme.bodySize
            onClicked: view.RequestBuy()
        }
    }
}
