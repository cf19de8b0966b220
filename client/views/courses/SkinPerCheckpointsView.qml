import QtQuick
import Zovu.Ui
import "../../ads"
import "../../skins/claim"

SkinPrizeWindow {
    readonly property bool isCounting: view.CheckpointsLeft > 0
    readonly property bool isOnOffer: !isCounting && !view.IsEarned

    title: term(isCounting ? "CheckpointSkin.Title" : "NewSkin.Title")
    closable: false
    skinModel: view.SkinModel
    fill: view.Reveal.Fill
    badge: view.IsEarned ? "" : term("Common.Percent", {N: Math.round(100 * view.Reveal.Figure)})
    caption: isCounting ? term("CheckpointSkin.Left", {N: view.CheckpointsLeft})
                        : term(isOnOffer ? "CheckpointSkin.Ready" : "NewSkin.Offer")

    Button {
        objectName: "continueButton"
        visible: isCounting
        width: 340
        icon: "play"
        text: term("Common.Continue")
        onClicked: view.Continue()
    }

    Button {
        objectName: "denyButton"
        visible: isOnOffer
        width: 250
        color: Theme.blue
        text: term("CheckpointSkin.Deny")
        onClicked: view.Deny()
    }

    AdButton { objectName: "takeSkinButton"; visible: isOnOffer; width: 276; text: term("FreeSkin.Get"); onClicked: view.WatchAd() }

    Button {
        objectName: "dontUseButton"
        visible: view.IsEarned
        width: 250
        color: Theme.blue
        text: term("Gift.Later")
        onClicked: view.TakeSkin(false)
    }

    Button { objectName: "useButton"; visible: view.IsEarned; width: 250; text: term("Gift.Apply"); onClicked: view.TakeSkin(true) }
}
