import QtQuick
import Zovu.Ui

SkinPrizeWindow {
    skinModel: view.SkinModel
    caption: term("NewSkin.Offer")
    onCloseClicked: view.Hide()

    Button {
        objectName: "claimButton"
        width: 300
        text: term("Gift.Apply")
        // Puts the skin on and leaves the window up: the player closes it.
        onClicked: view.OnClaimButtonClicked()
    }
}
