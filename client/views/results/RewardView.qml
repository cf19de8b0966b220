import QtQuick
import Zovu.Ui
import "../../ads"

// What a reward holds, over the button that claims it or the stamp that says it was claimed.
Panel {
    id: card

    property var reward
    property bool isOpen: true

    signal claimClicked()

    component Amount: Column {
        property alias icon: picture.name
        property int value

        visible: value > 0

        Icon { id: picture; size: 88 }
        Label { width: picture.width; text: "+" + parent.value; size: Theme.headingSize }
    }

    objectName: reward.IsExtra ? "extraReward" : "genericReward"
    width: reward.IsExtra ? 380 : 300
    height: 296
    color: reward.IsExtra ? Theme.pink : Theme.panel
    visible: isOpen || reward.IsStamped

    Label {
        anchors { left: parent.left; right: parent.right; margins: Theme.gap }
        y: 8
        text: term(card.reward.IsExtra ? "Result.ExtraReward" : "Result.Reward")
        size: Theme.bodySize
    }

    Well {
        anchors { left: parent.left; right: parent.right; margins: Theme.gap }
        y: 48
        height: 138
        color: Theme.deepen(card.color, 0.42)

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin

            Amount { icon: "coin"; value: card.reward.Coins }
            Amount { icon: "gem"; value: card.reward.Gems }
            Amount { icon: "star"; value: card.reward.Stars }
        }
    }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 10 }
        height: Theme.controlHeight

        Button {
            objectName: "claimButton"
            anchors.fill: parent
            visible: card.isOpen && !card.reward.IsExtra
            text: term("Result.Claim")
            onClicked: card.claimClicked()
        }

        AdButton {
            objectName: "claimExtraButton"
            anchors.fill: parent
            visible: card.isOpen && card.reward.IsExtra
            text: term("Result.Claim")
            onClicked: card.claimClicked()
        }

        Row {
            id: stamp
            objectName: "stamp"
            anchors.centerIn: parent
            visible: card.reward.IsStamped
            spacing: 8

            PopIn { target: stamp; from: 2.5 }
            Icon { name: "done"; size: 54 }
            Label { height: 54; text: term("Result.Claimed"); size: Theme.headingSize; color: Theme.goodText }
        }
    }
}
