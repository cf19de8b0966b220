import QtQuick
import Zovu.Ui

Rectangle {
    readonly property bool watched: view.SecondsLeft === 0

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.purple }
        GradientStop { position: 1; color: Theme.pink }
    }

    TouchArea { anchors.fill: parent; blocksWheel: true }

    Label {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        text: term("Device.Ad.Mark")
    }

    Button {
        objectName: "closeButton"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        text: term(!watched ? "Common.Skip" : view.IsRewarded ? "Device.Ad.Collect" : "Common.Continue")
        color: watched ? Theme.green : Theme.red
        onClicked: view.OnClosed()
    }

    Glow { anchors.centerIn: column; anchors.verticalCenterOffset: -130; width: 460; height: 460 }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "gift"; size: 200 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: term("Device.Ad.Title"); size: Theme.hugeSize }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: term("Device.Ad.Text"); size: Theme.headingSize }

        Button {
            objectName: "clickButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            text: term(view.WasClicked ? "Device.Ad.Clicked" : "Device.Ad.Click")
            color: Theme.yellow
            enabled: !view.WasClicked
            onClicked: view.OnClicked()
        }
    }

    ProgressBar {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Theme.margin }
        width: 620
        height: 44
        value: view.Progress
        text: !view.IsRewarded ? "" : term(watched ? "Device.Ad.Earned" : "Device.Ad.RewardIn", {N: view.SecondsLeft})
    }
}
