import QtQuick
import Zovu.Render
import Zovu.Ui

Card {
    objectName: "freeSkinButton"
    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
    width: 116
    height: 116
    color: Theme.pink
    onClicked: view.OpenOffer()

    ModelImage { anchors { fill: parent; margins: 4; bottomMargin: 14 } model: view.SkinModel }

    Badge {
        id: badge
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
        width: Math.min(implicitWidth, parent.width)
        height: 30
        color: Theme.green
        text: term("FreeSkin.Free")

        Pulse { target: badge; to: 1.1 }
    }
}
