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
    Pill {
        objectName: "rebirths"
        height: 36
        visible: view.RebirthRequired > 0
        icon: "rebirth"
        text: term("Weapons.RebirthRequired", {REBIRTH: view.RebirthRequired})
        textColor: view.IsEnoughRebirth ? Theme.goodText : Theme.badText
    }
}
