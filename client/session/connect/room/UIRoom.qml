import QtQuick
import Zovu.Ui
import Zovu.Assets

WindowFrame {
    readonly property real columnWidth: 510

    title: term(view.IsAuto ? "Room.QuickTitle" : "Room.Title")
    icon: view.IsAuto ? "bolt" : "friends"
    bodyWidth: 2 * columnWidth + Theme.gap
    bodyHeight: level.height + Theme.margin + footer.height
    onCloseClicked: view.OnDisconnectClicked()

    Column {
        id: level
        width: columnWidth
        spacing: Theme.gap

        Well {
            width: parent.width
            height: 204

            AddressableImage {
                anchors { fill: parent; margins: 4 }
                radius: Theme.radius - 4
                source: view.MapImage
            }

            Label {
                objectName: "mapTitle"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                text: view.MapTitle
                size: Theme.titleSize
            }

            Pill {
                objectName: "timer"
                anchors { right: parent.right; top: parent.top; margins: 12 }
                icon: "clock"
                text: view.CurrentTimer
            }
        }

        Section {
            width: parent.width
            title: term("Room.Name", {NAME: view.RoomName})

            FormRow {
                height: 68
                text: term("Room.Map")

                Dropdown {
                    objectName: "mapDropdown"
                    enabled: view.IsMaster
                    width: 330
                    options: view.MapOptions
                    currentIndex: view.MapIndex
                    onPicked: index => view.OnMapSelectionChanged(index)
                }
            }

            FormRow {
                height: 68
                text: term("Room.MaxPlayers")

                Dropdown {
                    objectName: "countDropdown"
                    enabled: view.IsMaster
                    width: 130
                    options: ["1", "2", "3", "4", "5", "6"]
                    firstEnabledIndex: view.PlayerCount - 1
                    currentIndex: view.MaxPlayers - 1
                    onPicked: index => view.OnPlayerCountChanged(index)
                }
            }

            FormRow {
                text: term("Room.Hide")

                Toggle {
                    objectName: "hideToggle"
                    enabled: view.IsMaster
                    checked: view.HidesOnStart
                    onToggled: on => view.OnHideRoomOnStartChanged(on)
                }
            }
        }
    }

    Well {
        anchors.right: parent.right
        width: columnWidth
        height: level.height

        Label {
            objectName: "playerCount"
            x: 18
            y: 14
            text: term("Room.Players", {COUNT: view.PlayerCount, MAX: view.MaxPlayers})
            size: 26
            color: Theme.goldText
        }

        Label {
            objectName: "region"
            anchors { right: parent.right; top: parent.top; rightMargin: 18; topMargin: 14 }
            text: view.Region
            size: 26
            color: Theme.softText
        }

        Column {
            objectName: "players"
            anchors { fill: parent; margins: Theme.gap; topMargin: 60 }
            spacing: 6
            clip: true

            Repeater {
                model: view.Players

                Slab {
                    width: parent.width
                    height: 59
                    lip: 5
                    color: cell.IsMaster ? Theme.purple : Theme.panel

                    Icon {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        name: cell.IsMaster ? "levels/crown" : "player"
                        size: 40
                    }

                    Label {
                        anchors { fill: parent; leftMargin: 60; rightMargin: 12 }
                        align: Qt.AlignLeft
                        text: cell.Name
                        size: Theme.bodySize
                    }
                }
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.controlHeight

        Button {
            objectName: "startButton"
            visible: view.IsMaster
            anchors.centerIn: parent
            width: 340
            icon: "play"
            text: term("Room.Start")
            onClicked: view.OnStartClicked()
        }

        Row {
            objectName: "waitingMessage"
            visible: !view.IsMaster
            anchors.centerIn: parent
            spacing: Theme.gap

            Spinner { size: 52 }
            Label { anchors.verticalCenter: parent.verticalCenter; text: term("Room.Waiting"); size: Theme.headingSize }
        }
    }
}
