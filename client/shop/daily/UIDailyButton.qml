import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    // In the top row, left of the pass's button with its season panel, which stands left of the settings button.
    Card {
        objectName: "dailyButton"
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin - 4 + Theme.controlHeight + 12 + 226 + 10; topMargin: Theme.margin }
        width: 92
        height: 92
        color: Theme.orange
        onClicked: view.OpenCalendar()

        Icon { anchors { fill: parent; margins: 14; bottomMargin: 24 } name: "calendar" }

        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
            height: 26
            size: 20
            text: term("Daily.Button")
        }

        Badge { objectName: "dailyBadge"; text: "!"; visible: view.HasReward; anchors { right: parent.right; top: parent.top; margins: -6 } }
    }
}
