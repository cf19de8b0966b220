import QtQuick
import Zovu.Ui
import "../claim"

SkinPrizeWindow {
    skinModel: view.SkinModel
    caption: term(view.IsApplied ? "NewSkin.Worn" : "NewSkin.Offer")
    onCloseClicked: view.Hide()

    Button {
        objectName: "cancelButton"
        visible: !view.IsApplied
        width: 250
        color: Theme.blue
        text: term("Gift.Later")
        onClicked: view.Hide()
    }

    Button { objectName: "applyButton"; visible: !view.IsApplied; width: 250; text: term("Gift.Apply"); onClicked: view.Apply() }
    Button { objectName: "thanksButton"; visible: view.IsApplied; width: 300; text: term("NewSkin.Thanks"); onClicked: view.Hide() }
}
