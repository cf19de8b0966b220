import QtQuick
import Zovu.Ui

// A sunken area of a panel that groups things.
Rectangle {
    radius: Theme.radius
    color: Theme.well
    border { color: Qt.darker(color, 1.18); width: 2 }
}
