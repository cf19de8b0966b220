import QtQuick
import Zovu.Ui
import Zovu.Render
import "../widgets"

Item {
    anchors.fill: parent
    visible: view.IsOpen

    Dimmer { color: Qt.alpha(Theme.well, 0.97) }

    Item {
        id: prize
        anchors { centerIn: parent; verticalCenterOffset: -20 }

        PopIn { target: prize; from: 0.2 }
        Glow { anchors.centerIn: parent; scale: 2.3 }

        ModelImage {
            id: skin
            anchors.centerIn: parent
            width: 380
            height: 380
            model: view.SkinModel

            Pulse { target: skin }
        }

        CurvedLabel { y: 330; radius: 550; text: term("Gift.Title"); size: Theme.hugeSize; color: Theme.goldText }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 196; text: term("Gift.Thanks"); size: Theme.headingSize }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 256
            spacing: Theme.margin

            Button {
                objectName: "laterButton"
                width: 280
                color: Theme.blue
                text: term("Gift.Later")
                onClicked: view.SetIsOpen(false)
            }

            Button { objectName: "applyButton"; width: 280; text: term("Gift.Apply"); onClicked: view.Apply() }
        }
    }
}
