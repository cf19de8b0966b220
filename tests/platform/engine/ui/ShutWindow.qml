import QtQuick
import Zovu.Ui

// Enough items that building them takes more than a moment.
Item {
    anchors.fill: parent

    Label { objectName: "title"; width: 400; text: view.Title }

    Flow {
        y: 60
        width: parent.width
        spacing: 4

        Repeater {
            model: 300

            Label { objectName: "cell-" + index; width: 60; text: index }
        }
    }
}
