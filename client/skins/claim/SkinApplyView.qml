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
        onClicked: {
            view.OnClaimButtonClicked()
            view.Hide()
        }
    }
}
