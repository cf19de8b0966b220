import QtQuick
import Zovu.Render
import Zovu.Ui
import "../../ads"

Panel {
    id: banner
    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
    width: 370
    height: 140
    radius: 28
    color: Theme.pink
    transformOrigin: Item.BottomLeft

    PopIn { target: banner; from: 0.3 }
    Glow { anchors.centerIn: skin; scale: 0.5 }
    ModelImage { id: skin; x: 4; width: 124; height: 124; model: view.SkinModel }

    Column {
        anchors { left: skin.right; right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        spacing: 4

        Label { width: parent.width - Theme.gap; text: term("FreeSkin.Title"); size: Theme.bodySize }

        AdButton {
            objectName: "freeSkinAdButton"
            width: parent.width
            height: 64
            padding: 12
            text: term("FreeSkin.Get")
            onClicked: view.WatchAd()
        }
    }

    IconButton {
        objectName: "freeSkinCloseButton"
        x: parent.width - 28
        y: -22
        size: 48
        iconSize: 24
        icon: "close"
        color: Theme.red
        onClicked: view.Hide()
    }
}
