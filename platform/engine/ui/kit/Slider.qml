import QtQuick
import Zovu.Ui

// Shows `value` and asks for the one under the finger; the view decides.
TouchArea {
    id: slider

    property real from: 0
    property real to: 1
    property real value: 0
    property alias color: track.fillColor
    readonly property real share: Math.max(0, Math.min(1, (value - from) / (to - from)))
    readonly property real travel: width - knob.width

    signal moved(real value)

    implicitWidth: 280
    implicitHeight: 52
    keepsFinger: true
    onFingerChanged: moved(from + (to - from) * Math.max(0, Math.min(1, (finger.x - knob.width / 2) / travel)))

    ProgressBar {
        id: track
        anchors { left: parent.left; right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
        height: 28
        value: slider.share
        fillColor: Theme.yellow
    }

    Slab {
        id: knob
        x: slider.share * slider.travel
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 50
        radius: 15
        lip: 5
        color: Theme.paper
        scale: slider.pressed ? 1.15 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }
    }
}
