import QtQuick
import Zovu.Ui
import "../widgets"

Item {
    id: menu

    component ModeButton: Pressable {
        id: mode

        property alias icon: picture.name
        property alias text: caption.text
        property alias color: slab.color

        width: 156
        height: 148

        Slab {
            id: slab
            anchors.fill: parent
            radius: 28
            lip: 9
            glossy: true
            sink: mode.pressed ? lip - 2 : 0

            Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 80 }

            Label {
                id: caption
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                size: Theme.bodySize
            }
        }
    }

    anchors.fill: parent

    Column {
        x: Math.min(menu.width * 0.74 - width / 2, menu.width - width - 56)
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 24 }
        width: modes.width
        spacing: Theme.margin

        Item {
            width: parent.width
            height: 196

            Logo { anchors { centerIn: parent; verticalCenterOffset: -26 } scale: 0.68 }

            Label {
                anchors.bottom: parent.bottom
                width: parent.width
                text: term("Menu.Tagline")
                size: 30
                color: Theme.goldText
            }
        }

        Button {
            id: play
            objectName: "playButton"
            width: parent.width
            height: 132
            radius: 36
            icon: "play"
            iconSize: 68
            text: term("Menu.Play")
            textSize: Theme.hugeSize
            onClicked: view.QuickPlay()

            Pulse { target: play; to: 1.035 }
        }

        Row {
            id: modes
            spacing: Theme.gap

            ModeButton {
                objectName: "onlineButton"
                icon: "globe"
                text: term("Menu.Online")
                color: Theme.purple
                onClicked: view.PlayOnline()
            }

            ModeButton {
                objectName: "friendsButton"
                icon: "friends"
                text: term("Menu.Friends")
                color: Theme.pink
                onClicked: view.PlayWithFriends()
            }

            ModeButton {
                objectName: "offlineButton"
                icon: "trophy"
                text: term("Menu.Offline")
                color: Theme.blue
                onClicked: view.PlayOffline()
            }
        }
    }

    IconButton {
        objectName: "settingsButton"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin - 4 }
        icon: "settings"
        color: Theme.orange
        onClicked: view.OpenSettings()
    }
}
