import QtQuick
import Zovu.Ui

// At the end of the top row, after the wallet's counters and the shop's and skins' buttons; its icon jumps when the
// balance changes.
Item {
    anchors.fill: parent

    Pill {
        id: counter
        objectName: "crystalCounter"
        x: Theme.margin + 20 + 2 * 170 + 38 + 2 * (Theme.controlHeight + 16) + 38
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

    // The crystals that the roulette keeps from ads, on the counter's corner; a tap leads there.
    Badge {
        objectName: "winnableBadge"
        anchors { left: counter.right; leftMargin: -14; top: counter.top; topMargin: -14 }
        visible: counter.visible && view.WinnableText !== ""
        color: Theme.purple
        text: view.WinnableText
        TapHandler { onTapped: view.OpenRoulette() }
    }
}
