import QtQuick
import Zovu.Ui

// A raised surface that takes the touches which land on it.
Slab {
    radius: Theme.windowRadius
    lip: 10

    TouchArea {
        anchors.fill: parent
        blocksWheel: true
    }
}
