import QtQuick
import Zovu.Ui

// A scrolling column of cells, or a row with `orientation: ListView.Horizontal`.
ListView {
    id: list

    clip: true
    spacing: Theme.gap
    maximumFlickVelocity: 4000

    ScrollMark { list: list; horizontal: list.orientation === ListView.Horizontal }
    SidewaysWheel { list: list; enabled: list.orientation === ListView.Horizontal }
}
