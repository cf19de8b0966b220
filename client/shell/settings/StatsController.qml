import QtQuick
import Zovu.Ui

Label {
    objectName: "statsText"
    anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
    visible: view.Figures !== ""
    text: view.Figures
    size: Theme.smallSize
    color: Theme.goodText
}
