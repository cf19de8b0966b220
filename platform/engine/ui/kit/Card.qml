import QtQuick
import Zovu.Ui

// A tile of a list or grid. The children lie on its face.
Pressable {
    id: card

    property alias color: slab.color
    property alias radius: slab.radius
    property bool selected: false
    default property alias face: slab.content

    implicitWidth: 180
    implicitHeight: 220

    content: [
        Slab {
            id: slab
            anchors.fill: parent
            color: Theme.blue
        },
        Rectangle {
            visible: card.selected
            anchors { fill: parent; margins: Theme.outline - 1 }
            radius: slab.radius - Theme.outline + 1
            color: "transparent"
            border { color: Theme.goldText; width: 7 }
        }
    ]
}
