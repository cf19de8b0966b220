import QtQuick
import Zovu.Render
import Zovu.Ui
import "../../ads"

Panel {
    id: offer
    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
    width: 184
    height: 244
    radius: 28
    color: Theme.pink
    transformOrigin: Item.BottomLeft

    PopIn { target: offer; from: 0.3 }
    Glow { anchors.centerIn: skin; scale: 0.55 }
    ModelImage { id: skin; anchors.horizontalCenter: parent.horizontalCenter; width: 136; height: 136; model: view.SkinModel }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        spacing: 2

        Label { width: parent.width; height: 34; text: term("FreeSkin.Title"); size: Theme.bodySize }

        AdButton {
            objectName: "freeSkinAdButton"
            width: parent.width
            height: 58
            padding: 10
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
