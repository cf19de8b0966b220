import QtQuick
import Zovu.Ui
import "../bar"

WeaponSlot {
    x: (parent.width - width) / 2 + (number - 3.5) * (width + 6)
    anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
    number: view.Slot
    hasWeapon: view.HasWeapon
    icon: view.Icon
    selected: view.IsSelected
    onClicked: view.OnClick()
}
