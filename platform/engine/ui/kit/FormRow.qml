import QtQuick
import Zovu.Ui

// A line of a form: an icon and a caption at the left, and its children, usually one control, at the right.
Item {
    id: row

    property alias icon: picture.name
    property alias text: caption.text
    default property alias controls: controls.data

    width: parent ? parent.width : 0
    implicitHeight: 62

    Icon {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        size: 44
    }

    Label {
        id: caption
        anchors { left: parent.left; leftMargin: row.icon ? 54 : 0; right: controls.left; rightMargin: 10 }
        height: parent.height
        align: Qt.AlignLeft
        size: 24
    }

    Row {
        id: controls
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
    }
}
