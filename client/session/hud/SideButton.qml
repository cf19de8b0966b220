import QtQuick
import Zovu.Ui

// One of the captioned buttons down the left edge of a match. `place` counts them from the top.
IconButton {
    id: button

    property int place: 0
    property alias caption: captionLabel.text
    property alias key: hint.text

    x: Theme.margin + 6
    Component.onCompleted: { ui.KeepClear(button); ui.KeepClear(captionLabel) }
    y: 130 + place * 106
    size: 76

    // Centred under the button, unless a long word would pass the screen's edge: then it reaches to the right.
    Label {
        id: captionLabel
        objectName: "caption"
        anchors { top: parent.bottom; topMargin: -9 }
        x: Math.max(6 - button.x, (button.width - width) / 2)
        width: Math.min(implicitWidth, 220)
        size: Theme.smallSize
    }

    KeyHint {
        id: hint
        anchors { horizontalCenter: parent.right; horizontalCenterOffset: -2; top: parent.top; topMargin: -6 }
        opacity: button.enabled ? 1 : 0
    }
}
