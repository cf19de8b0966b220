import QtQuick
import Zovu.Ui

// What the result screens share: an emblem over a headline, the children below it, and the way back to the menu.
Item {
    id: screen

    property bool isWin: false
    property alias title: titleLabel.text
    property alias emblem: picture.name
    property bool canLeave: true
    default property alias content: body.data

    signal leaveClicked()

    anchors.fill: parent

    Dimmer { color: Qt.alpha(Theme.shade, 0.86) }

    Loader {
        anchors.fill: parent
        active: screen.isWin
        sourceComponent: Confetti {}
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Item {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 256

            PopIn { target: heading; from: 0.3 }
            Glow { anchors.centerIn: picture; visible: screen.isWin; scale: 1.7 }

            Icon {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                size: 180
                name: screen.isWin ? "trophy" : "sad"

                Pulse { target: picture }
            }

            Slab {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 100
                radius: 32
                color: screen.isWin ? Theme.orange : Theme.purple
                glossy: true

                Label {
                    id: titleLabel
                    objectName: "title"
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                    size: 60
                }
            }
        }

        Item {
            id: body
            anchors.horizontalCenter: parent.horizontalCenter
            width: childrenRect.width
            height: childrenRect.height

            PopIn { target: body; delay: 200 }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: menuButton.width
            height: menuButton.height

            Button {
                id: menuButton
                objectName: "mainMenuButton"
                visible: screen.canLeave
                width: 320
                icon: "home"
                text: term("Common.Menu")
                onClicked: screen.leaveClicked()

                PopIn { target: menuButton }
            }
        }
    }
}
