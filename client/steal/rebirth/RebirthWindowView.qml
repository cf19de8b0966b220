import QtQuick
import Zovu.Ui
import "../cards"

WindowFrame {
    title: term("Rebirth.Title")
    icon: "rebirth"
    accent: Theme.pink
    bodyWidth: 960
    bodyHeight: 510
    onCloseClicked: view.OnCloseRequested()

    Section {
        id: requirements
        width: 500
        height: 392
        title: term("Rebirth.Requirements")

        Item {
            width: parent.width
            height: 286

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin
                scale: Math.min(1, parent.width / width)

                Repeater {
                    model: view.Requirements

                    Item {
                        objectName: "requirement" + index
                        width: 204
                        height: 244

                        MemeTile { anchors.fill: parent; meme: cell.Meme; nameSize: 22 }

                        Badge {
                            x: -8
                            y: -8
                            color: cell.IsCompleted ? Theme.green : Theme.red
                            text: cell.Progress
                        }

                        Icon {
                            objectName: "checkmark"
                            x: parent.width - size + 14
                            y: -16
                            visible: cell.IsCompleted
                            name: "done"
                            size: 56
                        }
                    }
                }
            }
        }

        ProgressBar {
            objectName: "cashBar"
            x: 18
            width: parent.width - x
            height: 46
            value: view.CashProgress
            text: view.CashProgressText

            Icon { x: -22; anchors.verticalCenter: parent.verticalCenter; name: "cash"; size: 62 }
        }
    }

    Section {
        anchors { left: requirements.right; right: parent.right; leftMargin: Theme.gap }
        height: requirements.height
        title: term("Rebirth.Rewards")

        Repeater {
            model: view.Rewards

            Item {
                objectName: "reward" + index
                width: parent.width
                height: 67

                Rectangle {
                    anchors { fill: parent; topMargin: 7 }
                    radius: 16
                    color: Theme.panel

                    Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; name: cell.Icon; size: 50 }

                    Label {
                        anchors { left: parent.left; right: amount.left; leftMargin: 68; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        align: Qt.AlignLeft
                        size: 24
                        text: cell.Title
                    }

                    Label {
                        id: amount
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        size: 30
                        color: Theme.goodText
                        text: cell.Description
                    }
                }
            }
        }
    }

    Icon { id: warning; x: 8; anchors.verticalCenter: rebirthButton.verticalCenter; name: "warning"; size: 56 }

    Paragraph {
        anchors { left: warning.right; right: requirements.right; leftMargin: Theme.gap; verticalCenter: rebirthButton.verticalCenter }
        height: rebirthButton.height
        align: Qt.AlignLeft
        size: 22
        text: term("Rebirth.Warning")
    }

    Button {
        id: rebirthButton
        objectName: "rebirthButton"
        anchors { left: requirements.right; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap }
        height: 96
        enabled: view.CanRebirth
        icon: "rebirth"
        text: term("Rebirth.Confirm")
        onClicked: view.OnRebirthRequested()

        Rectangle {
            id: highlight
        objectName: "tutorialHighlight"
            anchors { fill: parent; margins: -10 }
            z: -1
            radius: 26
            color: "transparent"
            border { color: Theme.yellow; width: 6 }
            visible: view.IsHighlighted && enabled

            Pulse { target: highlight; to: 1.08 }
        }
    }
}
