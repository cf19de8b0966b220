import QtQuick
import Zovu.Ui

// A column of round buttons on the left, below the counters and above the free-skin card.
Column {
    x: Theme.margin + 8
    y: 112
    spacing: 8

    component RewardButton: Column {
        id: entry
        property string name
        property string icon
        property var caption
        spacing: 2

        IconButton {
            objectName: entry.name + "Button"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 76
            round: true
            color: Theme.purple
            icon: entry.icon
            onClicked: view.Click(entry.name)
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 30
            size: Theme.smallSize
            text: entry.caption
        }
    }

    RewardButton {
        visible: view.IsLoginShown
        name: "login"
        icon: "crystal"
        caption: term("Rewards.Login")
    }

    Repeater {
        model: view.IsExtraShown ? view.ExtraButtons : []

        RewardButton {
            required property string modelData
            name: modelData
            icon: ({referral: "friends", history: "clock", withdrawal: "cash", help: "help", leaderboards: "trophy", roulette: "gift"})[modelData]
            caption: term(({referral: "Rewards.Referrals", history: "Rewards.History", withdrawal: "Rewards.Withdrawal",
                            help: "Rewards.Help", leaderboards: "Rewards.Leaderboards", roulette: "BalanceRoulette.Button"})[modelData])
        }
    }
}
