import QtQuick
import Zovu.Ui

// Makes its target breathe while that is visible, to draw the eye.
SequentialAnimation {
    id: pulse

    required property Item target
    property real to: 1.05
    property int period: 1400

    running: target !== null && target.visible
    loops: Animation.Infinite
    onStopped: if (target) target.scale = 1

    NumberAnimation {
        target: pulse.target; property: "scale"; from: 1; to: pulse.to
        duration: pulse.period / 2; easing.type: Easing.InOutSine
    }
    NumberAnimation {
        target: pulse.target; property: "scale"; to: 1
        duration: pulse.period / 2; easing.type: Easing.InOutSine
    }
}
