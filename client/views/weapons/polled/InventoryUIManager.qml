import QtQuick
import Zovu.Ui

Icon {
    readonly property int slotPitch: 86

    objectName: "selectedSlotMark"
    x: (parent.width - width) / 2 + (view.SelectedSlot - 3.5) * slotPitch
    anchors { bottom: parent.bottom; bottomMargin: 116 }
    visible: view.SelectedSlot > 0
    name: "star"
    size: 28
}
