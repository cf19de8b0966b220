import QtQuick
import Zovu.Ui

// A value on dark glass with an icon at its left end: a counter or timer that lies over the scene.
Rectangle {
    id: pill

    property alias icon: picture.name
    property alias text: label.text
    property alias textColor: label.color
    readonly property alias iconItem: picture
    readonly property real textStart: icon ? height * 0.95 : height * 0.4

    implicitWidth: Math.max(height * 2.6, textStart + label.implicitWidth + height * 0.4)
    implicitHeight: 50
    radius: height / 2
    color: Theme.glass
    border { color: Theme.ink; width: Theme.outline }

    Icon {
        id: picture
        objectName: "icon"
        x: -size * 0.3
        anchors.verticalCenter: parent.verticalCenter
        size: Math.round(pill.height * 1.28)
    }

    Label {
        id: label
        anchors { fill: parent; leftMargin: pill.textStart; rightMargin: pill.height * 0.4 }
        size: Math.round(pill.height * 0.58)
    }
}
