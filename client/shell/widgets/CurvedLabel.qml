import QtQuick
import Zovu.Ui

// Text on an arc over the item's position, which is the centre of the circle. It follows the language.
Item {
    id: curve

    property alias text: straight.text
    property alias size: straight.size
    property alias color: straight.color
    property real radius: 300
    // The letters move closer together where they would span more degrees than this.
    property real maxArc: 90
    readonly property real degreesPerUnit: Math.min(180 / Math.PI / radius, maxArc / Math.max(1, letters.width))

    Label { id: straight; visible: false }

    Row {
        id: letters

        Repeater {
            model: Array.from(straight.shownText)

            Item {
                id: place

                required property string modelData

                width: modelData === " " ? curve.size * 0.3 : letter.implicitWidth + 2
                height: 1

                Item {
                    x: -place.x
                    rotation: (place.x + place.width / 2 - letters.width / 2) * curve.degreesPerUnit

                    Label {
                        id: letter
                        x: -width / 2
                        y: -curve.radius - height
                        text: place.modelData
                        size: curve.size
                        color: curve.color
                    }
                }
            }
        }
    }
}
