import QtQuick
import Zovu.Ui

// A text, an icon or both. Green confirms, blue is neutral, red leaves or destroys, yellow pays or rewards.
Pressable {
    id: button

    property alias text: label.text
    property alias textSize: label.size
    property alias textColor: label.color
    property alias icon: picture.name
    property alias iconSize: picture.size
    property alias radius: slab.radius
    property color color: Theme.green
    property real padding: 20

    implicitWidth: Math.max(180, row.iconWidth + label.implicitWidth + 2 * padding + 12)
    implicitHeight: Theme.controlHeight

    Slab {
        id: slab
        anchors.fill: parent
        color: button.enabled ? button.color : Theme.grey
        glossy: true
        sink: button.pressed && button.enabled ? lip - 2 : 0

        Row {
            id: row

            readonly property real iconWidth: picture.name ? picture.size + spacing : 0

            anchors.centerIn: parent
            spacing: Math.round(picture.size / 6)
            opacity: button.enabled ? 1 : 0.7

            Icon {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                size: Math.round(button.height * 0.6)
            }

            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, button.width - row.iconWidth - 2 * button.padding))
                size: Math.round(Math.min(button.height * 0.42, Theme.titleSize))
            }
        }
    }
}
