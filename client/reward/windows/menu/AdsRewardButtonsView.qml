import QtQuick
import Zovu.Ui

// Round buttons on the left, below the counters: three to a row, so that two rows hold all six, clear of the
// free-skin card below and of the shop's column on the right. On a screen nearer square the character stands further
// left and there is room below: two to a row.
Flow {
    readonly property int perRow: parent && parent.height > 0.62 * parent.width ? 2 : 3

    x: Theme.margin + 4
    y: 104
    width: perRow * 92 + (perRow - 1) * spacing
    spacing: 4

    component RewardButton: Column {
        id: entry
        property string name
        property string icon
        property var caption
        width: 92
        spacing: 2

        IconButton {
            objectName: entry.name + "Button"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            round: true
            color: Theme.purple
            icon: entry.icon
            onClicked: view.Click(entry.name)
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: 28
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
