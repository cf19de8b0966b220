import QtQuick
import Zovu.Ui

// A switch. It shows `checked` and asks for the opposite; the view decides.
Pressable {
    id: toggle

    property bool checked: false

    signal toggled(bool value)

    implicitWidth: 96
    implicitHeight: 52
    opacity: enabled ? 1 : 0.5
    onClicked: toggled(!checked)

    Rectangle {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: height / 2
        color: toggle.checked ? Theme.green : Theme.groove
        border { color: Theme.ink; width: Theme.outline }

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }

        Icon {
            visible: toggle.checked
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 26
        }
    }

    Slab {
        x: toggle.checked ? parent.width - width : 0
        width: parent.height - 2
        height: parent.height
        radius: width / 2
        lip: 4
        color: toggle.checked ? Theme.paper : Theme.softText

        Behavior on x {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
        }
    }
}
