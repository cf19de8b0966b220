import QtQuick
import Zovu.Ui

// After the coins and the gems of the currency row; its icon jumps when the balance changes.
Item {
    anchors.fill: parent

    Pill {
        id: counter
        objectName: "crystalCounter"
        x: Theme.margin + 20 + 2 * (130 + 38)
        y: Theme.margin + 8
        visible: view.IsCounterShown
        icon: "crystal"
        text: view.CrystalsText
        onTextChanged: if (visible) bounce.restart()

        NumberAnimation {
            id: bounce
            target: counter.iconItem
            property: "scale"
            from: 1.35
            to: 1
            duration: Theme.pop
            easing.type: Easing.OutBack
        }
    }
}
