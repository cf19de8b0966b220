import QtQuick
import Zovu.Ui

// A row of cells whose `position` (in cells, fractions between two) stands under the middle. Set `position`, or
// animate it with `scrollTo`, which runs on the application's clock.
ListView {
    id: strip

    property real cellWidth: 160
    property real position: 0

    function scrollTo(cell, seconds) {
        scroll.stop()
        scroll.to = cell
        scroll.duration = seconds * 1000
        scroll.start()
    }

    orientation: ListView.Horizontal
    clip: true
    interactive: false
    spacing: 0
    contentX: originX + position * cellWidth - (width - cellWidth) / 2

    NumberAnimation { id: scroll; target: strip; property: "position"; easing.type: Easing.OutCubic }
}
