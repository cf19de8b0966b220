import QtQuick
import Zovu.Ui

TouchArea {
    anchors.fill: parent
    onBegan: view.BeginDrag(finger)
    onDragged: view.Drag(finger)
    onEnded: view.EndDrag()
}
