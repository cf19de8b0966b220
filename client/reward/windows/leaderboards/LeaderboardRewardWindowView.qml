import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    title: view.Title
    icon: "trophy"
    bodyWidth: 620
    bodyHeight: 430

    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 }
        name: "rays"
        size: 230
        period: 9000
        opacity: 0.55
    }
    Icon {
        objectName: "prizePicture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        name: view.Picture
        size: 190
    }
    Paragraph {
        objectName: "description"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 215 }
        text: view.Description
    }
    Pill {
        objectName: "rewardAmount"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 290 }
        height: 60
        icon: "crystal"
        text: view.RewardAmountText
    }
    Button {
        objectName: "collectButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        height: 72
        color: Theme.green
        text: term("LeaderboardPrize.Collect")
        onClicked: view.Close()
    }
}
