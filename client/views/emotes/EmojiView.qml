import QtQuick
import Zovu.Render
import Zovu.Ui

Item {
    // Clear of the nickname, which hangs on the same point.
    y: -34

    Bubble { emoji: view.PreviousEmoji; scale: view.PreviousScale }
    Bubble { objectName: "emojiBubble"; emoji: view.CurrentEmoji; scale: view.CurrentScale }

    component Bubble: Rectangle {
        property string emoji

        x: -width / 2
        y: -height
        width: 92
        height: width
        radius: width / 2
        visible: emoji !== ""
        color: Theme.paper
        border { color: Theme.ink; width: Theme.outline }
        transformOrigin: Item.Bottom

        ModelImage { anchors { fill: parent; margins: 8 } model: parent.emoji; turn: 0 }
    }
}
