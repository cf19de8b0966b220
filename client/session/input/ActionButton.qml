import QtQuick
import Zovu.Ui

// A round button that acts for as long as it is held, without a click.
TouchArea {
    id: button

    property real size
    property color color: Theme.blue
    property alias icon: picture.name
    property alias key: hint.text

    width: size
    height: size
    keepsFinger: true

    Slab {
        anchors.fill: parent
        radius: button.size / 2
        color: button.color
        sink: button.pressed ? lip - 2 : 0

        Icon {
            id: picture
            anchors.centerIn: parent
            size: Math.round(button.size * 0.56)
        }
    }

    KeyHint {
        id: hint
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
    }
}
