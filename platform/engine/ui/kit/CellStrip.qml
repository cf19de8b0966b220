import QtQuick
import Zovu.Ui

// A row of cells whose `position` (in cells, fractions between two) stands under the middle, once it is far enough
// from the first cell. Set `position`, or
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
    // The first cells stand at the left edge rather than under the middle, so the strip is never half empty: it starts
    // to move once the position passes the middle.
    readonly property real positionX: Math.max(originX, originX + position * cellWidth - (width - cellWidth) / 2)

    contentX: positionX
    // A list moves its view to its start when its cells are replaced; the strip stays where its position says.
    onContentXChanged: if (contentX !== positionX) contentX = Qt.binding(() => positionX)

    NumberAnimation { id: scroll; target: strip; property: "position"; easing.type: Easing.OutCubic }
}
