import QtQuick
import Zovu.Ui

// The label of a `StealItemLabel`, with one more fact beside the price.
WorldColumn {
    id: tag
    objectName: "itemTag"
    required property QtObject item
    property alias fact: factLabel.text
    property alias factColor: factLabel.color

    Badge {
        objectName: "rarity"
        visible: tag.item.RarityColor.a > 0
        implicitHeight: 28
        color: tag.item.RarityColor
        text: tag.item.Rarity
    }
    Label { objectName: "name"; text: tag.item.Title; size: 22 }
    Row {
        spacing: 6

        Label { id: factLabel; objectName: "fact"; height: 30; size: 22; color: Theme.goldText }
        Badge {
            objectName: "price"
            implicitHeight: 30
            color: !tag.item.IsForSale ? Theme.glass : tag.item.IsEligible ? Theme.green : Theme.red
            text: tag.item.Price
        }
    }
}
