import QtQuick
import Zovu.Ui

// The chunky shape of buttons, panels and cards: an outline, a darker lip and a lit face, which holds the children.
Item {
    id: slab

    property color color: Theme.panel
    property real radius: Theme.radius
    property real lip: Theme.lip
    property bool glossy: false
    // How far the face is pushed down into the lip.
    property real sink: 0
    default property alias content: face.data

    Rectangle {
        id: body
        anchors { fill: parent; topMargin: slab.sink }
        radius: slab.radius
        color: Theme.deepen(slab.color, 0.38)
        border { color: Theme.ink; width: Theme.outline }
    }

    Rectangle {
        id: face
        anchors { fill: body; margins: Theme.outline; bottomMargin: Theme.outline + slab.lip - slab.sink }
        radius: slab.radius - Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lighten(slab.color, slab.glossy ? 0.3 : 0.14) }
            GradientStop { position: 0.8; color: slab.color }
        }

        Rectangle {
            visible: slab.glossy
            x: Math.max(6, Math.min(face.radius, face.height / 2) * 0.45)
            y: 4
            width: parent.width - 2 * x
            height: Math.min(parent.height * 0.42, 34)
            radius: face.radius - 4
            gradient: Gradient {
                GradientStop { position: 0; color: "#66ffffff" }
                GradientStop { position: 1; color: "#0affffff" }
            }
        }
    }
}
