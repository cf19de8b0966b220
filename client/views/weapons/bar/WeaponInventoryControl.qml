import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent
    visible: view.IsAllowed

    Row {
        id: row

        objectName: "weaponBar"
        Component.onCompleted: ui.KeepClear(this)
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: 6

        Repeater {
            model: view.Slots

            WeaponSlot {
                visible: cell.HasWeapon || view.ShowsEmptySlots
                number: index + 1
                hasWeapon: cell.HasWeapon
                icon: cell.Icon
                selected: cell.IsSelected
                cooldownText: cell.CooldownText
                cooldown: cell.CooldownFill
                onClicked: view.OnClick(number)
            }
        }
    }
    Label {
        objectName: "weaponHint"
        Component.onCompleted: ui.KeepClear(this)
        anchors { horizontalCenter: parent.horizontalCenter; bottom: row.top; bottomMargin: 18 }
        width: Math.min(implicitWidth, 600)
        size: Theme.smallSize + 2
        text: view.Hint
        opacity: view.IsHintShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.pop }
        }
    }
}
