import QtQuick
import Zovu.Ui

Label {
    objectName: "statsText"
    // In the corner under the match's buttons, clear of the line that says how to free the cursor.
    anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
    visible: view.Figures !== ""
    text: view.Figures
    size: Theme.smallSize
    color: Theme.goodText
}
