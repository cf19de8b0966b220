import QtQuick
import Zovu.Ui
import "../widgets"

Item {
    id: screen

    anchors.fill: parent

    Dimmer {}

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panel }
            GradientStop { position: 0.55; color: Theme.blue }
            GradientStop { position: 1; color: Theme.lighten(Theme.blue, 0.7) }
        }
    }

    Item {
        id: stage
        anchors { centerIn: parent; verticalCenterOffset: -80 }

        Glow {
            anchors.centerIn: parent
            scale: 3.4
            tint: Theme.text
            opacity: 0.4
        }

        Repeater {
            model: [
                {icon: "levels/candy", x: -470, y: -160, size: 132, tilt: -16},
                {icon: "levels/football", x: -500, y: 90, size: 108, tilt: 10},
                {icon: "coin", x: -300, y: 175, size: 68, tilt: -12},
                {icon: "star", x: -220, y: -205, size: 60, tilt: 14},
                {icon: "gem", x: 250, y: -200, size: 66, tilt: -10},
                {icon: "levels/crown", x: 480, y: -140, size: 132, tilt: 15},
                {icon: "levels/loot", x: 490, y: 100, size: 116, tilt: -8},
                {icon: "star", x: 310, y: 170, size: 52, tilt: -18}
            ]

            Icon {
                required property var modelData
                required property int index

                name: modelData.icon
                size: modelData.size
                x: modelData.x - size / 2
                y: modelData.y - size / 2 + 10 * Math.sin(beat.phase + 2.4 * index)
                rotation: modelData.tilt
            }
        }

        Logo { anchors.centerIn: parent }
    }

    // Two banks of cloud along the bottom edge.
    Repeater {
        model: 2 * (Math.ceil(screen.width / 170) + 1)

        Rectangle {
            required property int index
            readonly property int column: Math.floor(index / 2)
            readonly property bool front: index % 2 === 1

            width: 230 + 45 * (column * (front ? 7 : 5) % 3)
            height: width
            radius: width / 2
            x: column * 170 - width / 2 + (front ? 0 : 80)
            y: screen.height - (front ? 40 : 95) - width * 0.2
            z: front ? 1 : 0
            color: front ? Theme.paper : Theme.lighten(Theme.softText, 0.4)
        }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        z: 2
        width: 720
        height: 104

        Label {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.titleSize
            text: term("Loading.Caption")
        }

        Label {
            objectName: "dots"
            anchors { left: caption.right; leftMargin: -4 }
            size: caption.size
            text: view.Dots
        }

        ProgressBar {
            objectName: "bar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 44
            fillColor: Theme.yellow
            value: view.FillAmount
        }
    }

    NumberAnimation {
        id: beat

        property real phase: 0

        target: beat
        property: "phase"
        from: 0
        to: 2 * Math.PI
        duration: 2600
        loops: Animation.Infinite
        running: screen.visible
    }
}
