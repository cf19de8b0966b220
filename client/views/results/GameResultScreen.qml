import QtQuick
import Zovu.Ui

ResultBackdrop {
    isWin: view.IsWin
    title: term(view.IsWin ? "Result.Win" : "Result.Lose")
    canLeave: view.IsClaimed
    onLeaveClicked: view.Leave()

    Row {
        spacing: Theme.margin

        Repeater {
            model: view.Rewards

            RewardView {
                reward: cell
                isOpen: !view.IsClaimed
                onClaimClicked: cell.IsExtra ? view.ClaimWithExtra() : view.Claim()
            }
        }
    }
}
