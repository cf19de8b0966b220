import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    // After the shop's button, which stands right of the wallet's counters.
    IconButton {
        objectName: "skinsButton"
        x: Theme.margin + 20 + 2 * 170 + 38 + Theme.controlHeight + 16
        y: Theme.margin - 4
        icon: "shirt"
        color: Theme.purple
        onClicked: view.Open()
    }
}
