import QtQuick
import Zovu.Ui

Rectangle {
    id: bar

    // 0 to 1; anything that is not a number counts as 0.
    property real value: 0
    property color fillColor: Theme.green
    property alias text: label.text

    implicitWidth: 320
    implicitHeight: 36
    radius: height / 2
    color: Theme.groove
    border { color: Theme.ink; width: Theme.outline }

    Rectangle {
        visible: bar.value > 0
        x: Theme.outline
        y: Theme.outline
        height: bar.height - 2 * Theme.outline
        width: visible ? height + (bar.width - bar.height) * Math.min(1, bar.value) : 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lighten(bar.fillColor, 0.5) }
            GradientStop { position: 0.5; color: bar.fillColor }
            GradientStop { position: 1; color: Theme.deepen(bar.fillColor, 0.18) }
        }
    }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        size: Math.round(bar.height * 0.58)
    }
}
