import QtQuick
import Zovu.Ui

// Anything that can be tapped: it clicks, and squeezes its children while it is held.
TouchArea {
    id: area

    // Unlike other items, a disabled one still takes the touch, and refuses it audibly.
    property bool enabled: true
    default property alias content: body.data

    signal clicked()

    onTapped: {
        ui.ControlTapped(enabled)
        if (enabled) clicked()
    }

    Item {
        id: body
        anchors.fill: parent
        scale: !area.enabled ? 1 : area.pressed ? 0.95 : area.hovered ? 1.025 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }
    }
}
