import QtQuick
import Zovu.Ui

// The key that works a control. A player on a touch screen does not see it.
Rectangle {
    property alias text: label.text

    width: Math.max(height, label.implicitWidth + 16)
    height: 28
    radius: 8
    Component.onCompleted: ui.KeepClear(this)
    visible: !ui.UsesTouch
    color: Theme.paper
    border { color: Theme.ink; width: 2 }

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.smallSize - 4
        color: Theme.ink
        outlined: false
    }
}
