import QtQuick
import Zovu.Ui

Row {
    objectName: "chargeMarks"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 156 }
    visible: view.LitMarks > 0
    spacing: 6

    Repeater {
        model: [Theme.yellow, Theme.orange, Theme.red]

        Rectangle {
            width: 62
            height: 28
            radius: height / 2
            color: Theme.glass
            border { color: Theme.ink; width: Theme.outline }

            Slab {
                id: mark

                objectName: "mark" + (index + 1)
                anchors.fill: parent
                visible: index < view.LitMarks
                radius: parent.radius
                lip: 4
                glossy: true
                color: modelData

                PopIn { target: mark }
            }
        }
    }
}
