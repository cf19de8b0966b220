import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("Roulette.YouWon")
    icon: "chest"
    bodyWidth: 560
    bodyHeight: 420
    onCloseClicked: view.Close()

    Well {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 220
        height: 200

        PrizePicture {
            objectName: "roulettePrize"
            anchors { fill: parent; margins: 14 }
            prize: ({ Icon: view.Icon, Model: view.Model, Animation: view.Animation, Amount: view.Amount })
        }
    }

    Label {
        id: nameLabel
        objectName: "rouletteResultName"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: 10 }
        text: view.Name
        size: Theme.headingSize
    }

    Label {
        id: chanceLabel
        objectName: "rouletteResultChance"
        anchors { left: parent.left; right: parent.right; top: nameLabel.bottom; topMargin: 2 }
        text: term("Roulette.Chance", {CHANCE: view.Chance})
        size: Theme.bodySize
        color: Theme.softText
    }

    Label {
        visible: view.OffersSkin
        anchors { left: parent.left; right: parent.right; top: chanceLabel.bottom; topMargin: 4 }
        text: term("NewSkin.Offer")
        size: Theme.bodySize
    }

    Row {
        visible: view.OffersSkin
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "rouletteWearButton"
            width: 230
            text: term("Roulette.Wear")
            onClicked: view.Wear()
        }
        Button {
            objectName: "rouletteNotNowButton"
            width: 230
            color: Theme.grey
            text: term("Roulette.NotNow")
            onClicked: view.NotNow()
        }
    }

    Button {
        visible: !view.OffersSkin
        objectName: "rouletteTakeButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 260
        text: term("Shop.Great")
        onClicked: view.Take()
    }
}
