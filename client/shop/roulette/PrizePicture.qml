import QtQuick
import Zovu.Render
import Zovu.Skins
import Zovu.Ui

// A prize's picture: an icon, a model, or a live emote.
Item {
    property var prize

    Icon {
        anchors.centerIn: parent
        visible: !!prize.Icon && !prize.Model && !prize.Animation
        name: prize.Icon || ""
        size: Math.min(parent.width, parent.height) * 0.8
    }
    ModelImage { anchors.fill: parent; visible: !!prize.Model; model: prize.Model || ""; turn: 0 }
    Loader {
        anchors.fill: parent
        active: !!prize.Animation
        sourceComponent: CharacterImage { animation: prize.Animation }
    }
    Label {
        visible: (prize.Amount || 0) > 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: prize.Amount || ""
        size: Theme.headingSize
    }
}
