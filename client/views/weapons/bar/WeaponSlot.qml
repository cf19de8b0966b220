import QtQuick
import Zovu.Render
import Zovu.Ui

// A button of the weapon bar. The weapon in hand stands out of the row.
Pressable {
    id: slot

    property int number
    property bool hasWeapon
    property alias icon: picture.model
    property bool selected
    property alias cooldownText: seconds.text
    property real cooldown: 0

    objectName: "weaponSlot" + number
    width: 80
    height: 80

    Item {
        width: parent.width
        height: parent.height
        y: slot.selected ? -12 : 0

        Behavior on y {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }

        Rectangle {
            anchors { fill: parent; margins: 8 }
            visible: !slot.hasWeapon
            radius: width / 2
            color: Theme.glass
            opacity: 0.55
            border { color: Theme.ink; width: Theme.outline }
        }
        Slab {
            anchors.fill: parent
            visible: slot.hasWeapon
            radius: width / 2
            lip: 5
            color: slot.selected ? Theme.yellow : Theme.softText
        }
        ModelImage {
            id: picture

            objectName: "icon"
            anchors { fill: parent; topMargin: -4; bottomMargin: 4 }
            visible: slot.hasWeapon
            turn: 15
        }
        RadialFill {
            anchors { fill: parent; margins: Theme.outline }
            visible: slot.cooldown > 0
            value: slot.cooldown
            color: Theme.glass
        }
        Label {
            id: seconds

            objectName: "cooldown"
            anchors.centerIn: parent
            size: Theme.bodySize
        }
        KeyHint {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            opacity: slot.hasWeapon ? 1 : 0
            text: slot.number
        }
    }
}
