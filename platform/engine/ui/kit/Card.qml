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
        Rectangle {
            visible: card.selected
            anchors { fill: parent; margins: -5 }
            radius: slab.radius + 5
            color: Theme.goldText
        },
        Slab {
            id: slab
            anchors.fill: parent
            color: Theme.blue
        }
    ]
}
