import QtQuick
import Zovu.Ui

// Scraps of paper that keep fluttering down over the whole item.
Item {
    id: sky

    readonly property var colors: [Theme.yellow, Theme.pink, Theme.blue, Theme.green, Theme.orange]
    property real time

    NumberAnimation on time { from: 0; to: 1; duration: 12000; loops: Animation.Infinite }

    Repeater {
        model: 40

        Rectangle {
            // Irrational steps scatter the scraps evenly; a whole number of falls per loop hides its seam.
            readonly property real fall: (sky.time * (2 + index % 3) + index * 0.5698) % 1

            x: index * 0.7549 % 1 * sky.width + 24 * Math.sin(fall * 14 + index)
            y: fall * (sky.height + 60) - 30
            width: 18
            height: 10
            radius: 3
            rotation: fall * (index % 2 ? 900 : -700)
            antialiasing: true
            color: sky.colors[index % sky.colors.length]
        }
    }
}
