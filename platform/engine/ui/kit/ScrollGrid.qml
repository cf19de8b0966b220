import QtQuick
import Zovu.Ui

// A scrolling grid of cells. A delegate leaves its own gap within `cellWidth` and `cellHeight`.
GridView {
    id: grid

    property int columns: 4

    clip: true
    cellWidth: Math.floor(width / columns)
    cellHeight: cellWidth
    maximumFlickVelocity: 4000

    ScrollMark { list: grid }
}
