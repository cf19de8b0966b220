import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    // Right of the two counters of the wallet.
    IconButton {
        objectName: "shopButton"
        x: Theme.margin + 20 + 2 * 170 + 38
        y: Theme.margin - 4
        icon: "basket"
        color: Theme.green
        onClicked: view.OpenShop()
    }
}
