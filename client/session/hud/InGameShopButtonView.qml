import QtQuick
import Zovu.Ui

IconButton {
    objectName: "shopButton"
    x: Theme.margin
    y: 180
    color: Theme.purple
    icon: "crystal"
    onClicked: view.OnOpenRequested()

    KeyHint {
        anchors { horizontalCenter: parent.right; verticalCenter: parent.bottom; verticalCenterOffset: -8 }
        text: "R"
    }
}
