import QtQuick
import Zovu.Ui

Button {
    property real size: Theme.controlHeight
    property bool round: false

    implicitWidth: size
    implicitHeight: size + 4
    iconSize: Math.round(size * 0.66)
    radius: round ? size / 2 : Math.min(Theme.radius, size * 0.3)
    color: Theme.blue
}
