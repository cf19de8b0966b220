import QtQuick
import Zovu.Render
import Zovu.Skins

Rectangle {
    anchors.fill: parent
    color: "#62b8ff"

    Row {
        id: emotes
        x: -view.Scroll

        Repeater {
            model: view.Animations
            CharacterImage { objectName: "emote" + index; width: 180; height: 180; animation: modelData }
        }
    }

    Flow {
        anchors { top: emotes.bottom; left: parent.left; right: parent.right }

        Repeater {
            model: view.Models
            ModelImage { width: 85; height: 85; model: modelData }
        }
    }
}
