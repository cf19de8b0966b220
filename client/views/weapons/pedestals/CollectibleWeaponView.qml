import QtQuick
import Zovu.Ui

WorldColumn {
    spacing: 4

    Label {
        objectName: "title"
        size: Theme.headingSize
        text: view.Title
    }
    Row {
        spacing: 10

        Pill {
            objectName: "cost"
            height: 40
            visible: view.CostText !== ""
            icon: "cash"
            text: view.CostText
            textColor: view.IsEnoughBalance ? Theme.goodText : Theme.badText
        }
        Pill {
            objectName: "quantity"
            width: 76
            height: 40
            visible: view.QuantityText !== ""
            text: view.QuantityText
            textColor: view.IsBelowLimit ? Theme.text : Theme.badText
        }
    }
    Label {
        objectName: "rebirths"
        visible: view.RebirthRequired > 0
        size: Theme.smallSize + 2
        color: view.IsEnoughRebirth ? Theme.goodText : Theme.badText
        text: term("Weapons.RebirthRequired", {REBIRTH: view.RebirthRequired})
    }
}
