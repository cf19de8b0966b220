import QtQuick
import Zovu.Ui

Label {
    objectName: "statsText"
    // Above the line along a match's bottom edge that says how to free the cursor.
    anchors { left: parent.left; bottom: parent.bottom; margins: 8; bottomMargin: 40 }
    visible: view.Figures !== ""
    text: view.Figures
    size: Theme.smallSize
    color: Theme.goodText
}
