import QtQuick
import Zovu.Ui

// An area in which a stick appears under the finger. At rest the stick shows at `home`.
TouchArea {
    id: stick

    property real reach: 72
    property point home: Qt.point(170, height - 160)
    property point origin
    property bool held: false
    // Right and up are positive, and the length is at most 1.
    readonly property vector2d value: {
        const pull = Qt.vector2d(finger.x - origin.x, origin.y - finger.y).times(held ? 1 / reach : 0)
        return pull.length() > 1 ? pull.normalized() : pull
    }
    readonly property alias base: base

    keepsFinger: true
    onFingerChanged: if (!held) origin = finger
    onBegan: held = true
    onEnded: held = false

    Rectangle {
        id: base
        x: (stick.pressed ? stick.origin.x : stick.home.x) - radius
        y: (stick.pressed ? stick.origin.y : stick.home.y) - radius
        width: 2 * radius
        height: 2 * radius
        radius: stick.reach + 24
        color: "#402a1a5e"
        border { color: "#a0ffffff"; width: 4 }

        Slab {
            x: base.radius - radius + stick.value.x * stick.reach
            y: base.radius - radius - stick.value.y * stick.reach
            width: 2 * radius
            height: 2 * radius + 3
            radius: 44
            lip: 5
            color: Theme.paper
        }
    }
}
