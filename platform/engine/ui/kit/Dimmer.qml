import QtQuick
import Zovu.Ui

// Darkens the screen beneath a window, and keeps all touches from it.
TouchArea {
    property alias color: shade.color

    anchors.fill: parent
    blocksWheel: true
    Component.onCompleted: ui.Dim(this)

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.shade
    }
}
