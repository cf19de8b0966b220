import QtQuick
import Zovu.Ui

// An icon that turns for as long as it is visible: the waiting mark, or with `name: "rays"` the glow behind a prize.
Icon {
    id: spinner

    // Milliseconds a turn.
    property int period: 1000

    name: "spinner"
    size: 72

    NumberAnimation on rotation {
        running: spinner.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: spinner.period
    }
}
