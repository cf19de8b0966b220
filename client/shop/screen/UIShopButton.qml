import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    // Right of the two counters of the wallet, and left of the skins button.
    Card {
        objectName: "shopButton"
        x: 362
        y: Theme.margin
        width: 92
        height: 92
        color: Theme.green
        onClicked: view.OpenShop()

        Icon { anchors { fill: parent; margins: 14; bottomMargin: 24 } name: "basket" }

        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
            height: 26
            size: 20
            text: term("Shop.Button")
        }
    }
}
