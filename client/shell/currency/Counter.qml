import QtQuick
import Zovu.Ui

// A balance whose icon jumps when it changes.
Pill {
    id: counter

    onTextChanged: if (visible) bounce.restart()

    NumberAnimation {
        id: bounce
        target: counter.iconItem
        property: "scale"
        from: 1.35
        to: 1
        duration: Theme.pop
        easing.type: Easing.OutBack
    }
}
