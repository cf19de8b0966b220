import QtQuick
import Zovu.Ui

// A small tag for the corner of a button or card: a count, "new", "max".
Rectangle {
    property alias text: label.text

    implicitWidth: Math.max(height, label.implicitWidth + 22)
    implicitHeight: 34
    radius: height / 2
    color: Theme.red
    border { color: Theme.ink; width: Theme.outline }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        size: Math.round(parent.height * 0.55)
    }
}
