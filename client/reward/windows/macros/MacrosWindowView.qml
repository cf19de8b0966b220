import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    title: term("Macros.Title")
    icon: "ad"
    bodyWidth: 640
    bodyHeight: 330

    Well {
        id: panels
        width: parent.width
        height: 200

        // One panel at a time, as the view says.
        Repeater {
            model: [
                { name: "ready", icon: "play", text: "Macros.Ready" },
                { name: "notReady", icon: "clock", text: "Macros.NotReady" },
                { name: "blocked", icon: "lock", text: "Macros.Blocked" },
                { name: "timer", icon: "clock", text: "" }
            ]

            Item {
                required property var modelData
                objectName: modelData.name + "Container"
                anchors.fill: parent
                visible: view.ShownPanel === modelData.name

                Icon { x: 30; anchors.verticalCenter: parent.verticalCenter; name: parent.modelData.icon; size: 96 }
                Paragraph {
                    anchors { fill: parent; margins: Theme.margin; leftMargin: 150 }
                    align: Qt.AlignLeft
                    text: parent.modelData.text ? term(parent.modelData.text) : view.TimerText
                }
            }
        }
    }

    Button {
        objectName: "showInterstitialButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 340
        color: Theme.yellow
        icon: "ad"
        enabled: view.ShownPanel === "ready"
        text: term("Macros.Watch")
        onClicked: view.ClickShowAd()
    }
}
