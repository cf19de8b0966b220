import QtQuick
import Zovu.Render
import Zovu.Ui

// A `MemeCard` in the colour of its rarity. One that is not `known` is a nameless shadow.
Slab {
    id: tile

    required property var meme
    property bool known: true
    property real nameSize: 17

    color: known ? meme.Color : Qt.darker(Theme.panel, 1.15)

    ModelImage {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 2 }
        width: height
        height: Math.min(parent.width, parent.height - 2.4 * tile.nameSize)
        model: tile.meme.Model
        silhouette: !tile.known
    }

    Label {
        objectName: "nameText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 3 }
        height: 2.5 * tile.nameSize
        size: tile.nameSize
        wrap: true
        color: tile.known ? Theme.text : tile.meme.Color
        text: tile.known ? tile.meme.Title : "???"
    }
}
