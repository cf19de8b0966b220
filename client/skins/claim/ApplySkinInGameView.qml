import QtQuick
import Zovu.Ui

SkinPrizeWindow {
    skinModel: view.SkinModel
    caption: term("NewSkin.Offer")
    onCloseClicked: view.Close()

    Button { objectName: "applyButton"; width: 300; text: term("Gift.Apply"); onClicked: view.EventOnApplySkinButtonClicked() }
}
