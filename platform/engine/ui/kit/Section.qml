import QtQuick
import Zovu.Ui

// A well with a heading, and its children in a column beneath. Give it a width.
Well {
    property alias title: heading.text
    default property alias rows: column.data

    implicitHeight: column.y + column.height + 10

    Label {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18; topMargin: 12 }
        align: Qt.AlignLeft
        size: 22
        outlined: false
        color: Theme.goldText
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: heading.bottom; margins: 18; topMargin: 2 }
    }
}
