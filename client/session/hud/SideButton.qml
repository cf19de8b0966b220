import QtQuick
import Zovu.Ui

// One of the captioned buttons down the left edge of a match. `place` counts them from the top.
IconButton {
    id: button

    property int place: 0
    property alias caption: captionLabel.text
    property alias key: hint.text

    x: Theme.margin + 6
    y: 130 + place * 106
    size: 76

    Label {
        id: captionLabel
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -9 }
        width: Math.min(implicitWidth, 2 * button.x + button.width - 12)
        size: Theme.smallSize
    }

    KeyHint {
        id: hint
        anchors { horizontalCenter: parent.right; horizontalCenterOffset: -2; top: parent.top; topMargin: -6 }
        opacity: button.enabled ? 1 : 0
    }
}
