import QtQuick
import Zovu.Ui

// Makes its target spring up whenever that becomes visible: `PopIn { target: card; delay: index * 40 }`.
SequentialAnimation {
    id: popIn

    required property Item target
    property int delay: 0
    property real from: 0.7
    readonly property bool shown: target !== null && target.visible

    onShownChanged: shown ? restart() : complete()
    Component.onCompleted: if (shown) restart()

    PropertyAction { target: popIn.target; property: "opacity"; value: 0 }
    PauseAnimation { duration: Math.max(0, popIn.delay) }
    ParallelAnimation {
        NumberAnimation { target: popIn.target; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
        NumberAnimation {
            target: popIn.target
            property: "scale"
            from: popIn.from
            to: 1
            duration: Theme.pop
            easing.type: Easing.OutBack
        }
    }
}
