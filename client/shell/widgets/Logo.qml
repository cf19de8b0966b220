import QtQuick
import Zovu.Ui

// The game's name in toy blocks, which hop one after another.
Row {
    id: logo

    property real phase

    spacing: 6

    NumberAnimation on phase {
        running: logo.visible
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: 1800
    }

    Repeater {
        model: [
            {letter: "Z", color: Theme.yellow, tilt: -8},
            {letter: "O", color: Theme.pink, tilt: 5},
            {letter: "V", color: Theme.green, tilt: -4},
            {letter: "U", color: Theme.orange, tilt: 8}
        ]

        Slab {
            required property var modelData
            required property int index

            y: 10 - 26 * Math.max(0, Math.sin(logo.phase - 0.7 * index))
            width: 172
            height: 190
            radius: 44
            lip: 18
            glossy: true
            color: modelData.color
            rotation: modelData.tilt

            Label { anchors.fill: parent; size: 128; text: modelData.letter }
        }
    }
}
