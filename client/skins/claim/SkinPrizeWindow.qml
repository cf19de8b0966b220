import QtQuick
import Zovu.Render
import Zovu.Ui

// A skin in the spotlight, over a line of text and a row of buttons, which are the children.
WindowFrame {
    id: window

    property string skinModel
    // How much of the skin is coloured in, from its bottom up; the rest is a shadow.
    property real fill: 1
    property alias caption: captionLabel.text
    property alias badge: badgeLabel.text
    default property alias buttons: row.data

    title: term("NewSkin.Title")
    icon: "gift"
    accent: Theme.pink
    bodyWidth: 540
    bodyHeight: stage.height + captionLabel.height + row.height

    content: [
        Well {
            id: stage
            width: parent.width
            height: 300
            clip: true

            Glow { anchors.centerIn: parent; scale: 1.7; opacity: window.fill < 1 ? 0.25 : 1 }

            ModelImage {
                id: shadow
                anchors.centerIn: parent
                visible: window.fill < 1
                width: 280
                height: 280
                model: window.skinModel
                silhouette: true
            }

            Item {
                anchors { left: shadow.left; right: shadow.right; bottom: shadow.bottom }
                height: shadow.height * window.fill
                clip: true

                ModelImage { anchors.bottom: parent.bottom; width: shadow.width; height: shadow.height; model: window.skinModel }
            }

            Label {
                id: badgeLabel
                objectName: "badge"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 6 }
                size: Theme.titleSize
                color: Theme.goldText
            }
        },
        Label {
            id: captionLabel
            objectName: "caption"
            anchors.top: stage.bottom
            width: parent.width
            height: 68
            size: 28
        },
        Row {
            id: row
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: Theme.controlHeight
            spacing: Theme.gap
        }
    ]
}
