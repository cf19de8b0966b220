import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    id: window

    readonly property bool user: view.CurrentTab === 0

    title: term("History.Title")
    icon: "clock"
    bodyWidth: 900
    bodyHeight: 540

    TabRow {
        id: tabs
        objectName: "historyTabs"
        model: view.Tabs
        current: view.CurrentTab
        onPicked: index => view.ClickTab(index)
    }

    component DayList: ScrollList {
        anchors { fill: parent; margins: 10 }
        spacing: 8

        delegate: Component { Slab {
            objectName: "day" + index
            width: ListView.view.width - 16
            height: 64
            color: Theme.blue

            Label { x: 20; width: 180; height: parent.height; align: Qt.AlignLeft; text: cell.Date }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter }
                width: 260
                height: parent.height
                text: cell.Ads
            }
            Label {
                anchors { right: parent.right; rightMargin: 20 }
                width: 240
                height: parent.height
                align: Qt.AlignRight
                color: Theme.goldText
                text: cell.Crystals
            }
        } }
    }

    Well {
        id: content
        objectName: "historyContent"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: totals.top; topMargin: 12; bottomMargin: 8 }

        DayList { objectName: "userDays"; visible: window.user && view.State === 1; model: view.UserDays }
        DayList { objectName: "referralsDays"; visible: !window.user && view.State === 1; model: view.ReferralsDays }

        Label {
            objectName: "emptyText"
            anchors.centerIn: parent
            visible: view.State === 1 && (window.user ? view.UserDays.count : view.ReferralsDays.count) === 0
            size: Theme.bodySize
            color: Theme.softText
            text: term("History.Empty")
        }

        Spinner { objectName: "historyLoading"; anchors.centerIn: parent; visible: view.State === 0 }

        Column {
            objectName: "historyError"
            anchors.centerIn: parent
            visible: view.State === 2
            spacing: Theme.gap

            Label {
                objectName: "errorText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: content.width - 2 * Theme.margin
                height: 80
                wrap: true
                color: Theme.badText
                text: view.ErrorTerm !== "" ? term(view.ErrorTerm) : ""
            }
            Button {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                height: 70
                text: term("History.Retry")
                onClicked: view.ClickRetry()
            }
        }
    }

    Row {
        id: totals
        objectName: "historyTotals"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        height: 44
        spacing: 40
        visible: view.State === 1

        Label { objectName: "adsTotal"; height: parent.height; text: window.user ? view.UserAdsTotal : view.ReferralsAdsTotal }
        Label {
            objectName: "crystalsTotal"
            height: parent.height
            color: Theme.goldText
            text: window.user ? view.UserCrystalsTotal : view.ReferralsCrystalsTotal
        }
    }
}
