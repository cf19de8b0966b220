import QtQuick
import Zovu.Ui
import Zovu.Assets

Item {
    anchors.fill: parent

    Dimmer { color: Theme.well }
    Glow { anchors.centerIn: parent; scale: 4.5; opacity: 0.3 }

    Column {
        anchors.centerIn: parent
        width: 920
        spacing: Theme.margin - 4

        Label { objectName: "levelName"; width: parent.width; text: view.Title; size: 60; color: Theme.goldText }

        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: picture.loaded
            width: 620
            height: 360
            radius: Theme.windowRadius
            color: Theme.paper
            rotation: -1.5

            AddressableImage {
                id: picture
                anchors { fill: parent; margins: 10 }
                radius: Theme.windowRadius - 12
                source: view.LevelImage
            }
        }

        Panel {
            objectName: "tutorialPanel"
            visible: view.HasTutorial
            width: parent.width
            height: 136

            Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 72 }

            Paragraph {
                anchors { fill: parent; margins: 10; leftMargin: 116; rightMargin: Theme.margin }
                align: Qt.AlignLeft
                size: 28
                text: view.Tutorial
            }
        }
    }

    Spinner { anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin + 8 } }
}
