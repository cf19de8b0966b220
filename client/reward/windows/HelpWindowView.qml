import QtQuick
import Zovu.Ui

RewardWindowFrame {
    title: term("RewardHelp.Title")
    icon: "help"
    bodyWidth: 820
    bodyHeight: 480

    Well {
        anchors.fill: parent

        ScrollArea {
            objectName: "helpScroll"
            anchors { fill: parent; margins: Theme.margin }

            Column {
                width: parent.width
                spacing: Theme.gap

                Repeater {
                    model: ["Earning", "Roulette", "Withdrawal", "Limits", "Promo", "Friends", "Chat"]

                    Column {
                        required property string modelData
                        width: parent.width
                        spacing: 4

                        Label { size: Theme.headingSize; color: Theme.goldText; text: term("RewardHelp." + modelData + "Title") }
                        Paragraph {
                            id: paragraph
                            objectName: "help" + modelData
                            width: parent.width
                            align: Qt.AlignLeft
                            text: term("RewardHelp." + modelData)

                            TapHandler { onTapped: eventPoint => view.ClickText(paragraph, eventPoint.position) }
                        }
                    }
                }
            }
        }
    }
}
