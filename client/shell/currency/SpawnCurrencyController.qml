import QtQuick
import Zovu.Ui

Item {
    Repeater {
        model: view.Icons

        Icon {
            id: flyer

            property real progress

            objectName: "flyingIcon"
            name: cell.Icon
            size: 96
            x: cell.Start.x + (cell.End.x - cell.Start.x) * progress - size / 2
            y: cell.Start.y + (cell.End.y - cell.Start.y) * progress - size / 2
            scale: 1 + (view.EndScale - 1) * progress
            transform: Scale {
                origin.x: flyer.size / 2
                xScale: Math.cos(2 * Math.PI * view.Turns * flyer.progress)
            }

            NumberAnimation on progress {
                from: 0
                to: 1
                duration: 1000 * view.FlightSeconds
                easing.type: Easing.InQuad
            }
        }
    }
}
