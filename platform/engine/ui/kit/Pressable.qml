import QtQuick
import Zovu.Ui

// Anything that can be tapped: it clicks, and squeezes its children while it is held.
TouchArea {
    id: area

    default property alias content: body.data

    signal clicked()

    onTapped: {
        ui.ControlTapped()
        clicked()
    }

    Item {
        id: body
        anchors.fill: parent
        scale: area.pressed ? 0.95 : area.hovered ? 1.025 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }
    }
}
