import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    id: window

    readonly property var listNames: ["referralsBattleList", "weeklyList", "allTimeList"]

    title: term("Leaderboards.Title")
    icon: "trophy"
    bodyWidth: 940
    bodyHeight: 560

    component Heading: Label {
        height: 30
        size: Theme.smallSize
        heavy: false
        color: Theme.softText
    }

    TabRow {
        id: tabs
        objectName: "tabs"
        model: view.Tabs
        current: view.CurrentTab
        onPicked: index => view.ClickTab(index)
    }

    Row {
        id: facts
        anchors { top: tabs.bottom; topMargin: 10; left: parent.left; right: parent.right }
        height: 40
        spacing: Theme.gap

        Pill {
            objectName: "timeLeft"
            height: 40
            icon: "clock"
            text: view.TimesLeft[view.CurrentTab] ?? ""
        }
        Pill {
            objectName: "participants"
            height: 40
            icon: "friends"
            text: view.EntriesAmounts[view.CurrentTab] ?? ""
        }
        Label {
            objectName: "rewardCaption"
            height: 40
            width: facts.width - x
            align: Qt.AlignRight
            visible: view.IsContentShown && (view.RewardCaptionsShown[view.CurrentTab] ?? false)
            size: Theme.smallSize
            color: Theme.goldText
            text: term("Leaderboards.RewardCaption")
        }
    }

    Well {
        id: well
        anchors { fill: parent; topMargin: tabs.height + facts.height + 20 }

        // Over the columns of the rows, which it follows.
        Item {
            id: headings
            objectName: "headings"
            readonly property bool battle: view.CurrentTab === 0
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            height: 30
            visible: view.IsContentShown

            Heading { objectName: "placeHeading"; x: 8; width: 70; text: term("Leaderboards.PlaceHeading") }
            Heading {
                objectName: "playerHeading"
                x: 8 + 70 + Theme.gap
                width: parent.width - 560
                align: Qt.AlignLeft
                text: term("Leaderboards.PlayerHeading")
            }
            Heading {
                objectName: "referralsHeading"
                anchors.right: scoreHeading.left
                anchors.rightMargin: Theme.gap
                width: 160
                visible: headings.battle
                text: term("Leaderboards.InvitedHeading")
            }
            Heading {
                id: scoreHeading
                objectName: "scoreHeading"
                anchors.right: rewardHeading.left
                anchors.rightMargin: Theme.gap
                width: 120
                align: Qt.AlignRight
                text: term(headings.battle ? "Leaderboards.FriendsScoreHeading" : "Leaderboards.ScoreHeading")
            }
            Heading {
                id: rewardHeading
                objectName: "rewardHeading"
                anchors.right: parent.right
                anchors.rightMargin: 8
                width: 150
                text: term("Leaderboards.PrizeHeading")
            }
        }

        Repeater {
            model: [view.ReferralsBattleRows, view.WeeklyRows, view.AllTimeRows]

            ScrollList {
                id: list
                required property var modelData
                required property int index
                readonly property bool battle: index === 0
                objectName: window.listNames[index]
                anchors { fill: parent; margins: 8; topMargin: 8 + headings.height + 4 }
                visible: view.IsContentShown && view.CurrentTab === index
                spacing: 6
                model: modelData

                delegate: Rectangle {
                    objectName: "row" + index
                    width: list.width
                    height: 58
                    radius: 14
                    color: cell.ItemBackgroundColor
                    border { color: cell.IsLocalPlayer ? Theme.blue : "transparent"; width: 3 }

                    Rectangle {
                        id: rank
                        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        width: 70
                        height: 44
                        radius: 12
                        color: cell.RankBackgroundColor
                        Label { objectName: "rank"; anchors.fill: parent; color: cell.RankTextColor; text: cell.RankText }
                    }
                    Label {
                        objectName: "name"
                        anchors { left: rank.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: parent.width - 560
                        height: 44
                        align: Qt.AlignLeft
                        color: cell.NameColor
                        text: cell.NameText
                    }
                    Label {
                        objectName: "referrals"
                        anchors { right: score.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        visible: list.battle
                        width: 160
                        height: 36
                        size: Theme.smallSize
                        heavy: false
                        color: cell.NameColor
                        text: cell.ReferralsText
                    }
                    Label {
                        id: score
                        objectName: "score"
                        anchors { right: reward.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: 120
                        height: 44
                        align: Qt.AlignRight
                        color: cell.ScoreColor
                        text: cell.ScoreText
                    }
                    Rectangle {
                        id: reward
                        objectName: "reward"
                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        width: 150
                        height: 44
                        radius: 22
                        opacity: cell.IsRewardShown ? 1 : 0
                        color: cell.RewardBackgroundColor

                        Icon { id: crystal; x: 4; anchors.verticalCenter: parent.verticalCenter; name: "crystal"; size: 40 }
                        Label {
                            objectName: "rewardText"
                            anchors { left: crystal.right; right: parent.right; rightMargin: 12; top: parent.top; bottom: parent.bottom }
                            color: cell.RewardTextColor
                            text: cell.RewardText
                        }
                    }
                }
            }
        }

        Spinner {
            objectName: "loading"
            anchors.centerIn: parent
            visible: view.IsLoadingShown
        }

        Column {
            objectName: "emptyState"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            visible: view.IsEmptyShown

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "trophy"; size: 96; tint: Theme.grey }
            Paragraph { width: parent.width; text: term("Leaderboards.Empty") }
        }
    }
}
