import QtQuick
import Zovu.Ui

// The crystals section: the support id, which a tap copies, and the promo code.
Section {
    id: root

    required property var section

    title: term("Settings.Rewards")
    visible: section !== null

    FormRow {
        icon: "info"
        text: term("Settings.SupportId")

        TextField {
            objectName: "supportIdField"
            width: 420
            readOnly: true
            text: root.section ? root.section.SupportId : ""
            TapHandler { onTapped: root.section.Copy() }
        }

        Button {
            objectName: "copyButton"
            width: 190
            height: 58
            color: Theme.blue
            text: root.section && root.section.IsCopiedShown ? term("Settings.Copied") : term("Settings.Copy")
            onClicked: root.section.Copy()
        }
    }

    FormRow {
        icon: "gift"
        text: term("Settings.PromoCode")

        TextField {
            objectName: "promoField"
            width: 420
            text: root.section ? root.section.PromoCode : ""
            invalid: root.section !== null && root.section.PromoMessageTerm !== ""
            onEdited: text => root.section.EditPromoCode(text)
            onFinished: root.section.EndPromoEdit()
        }

        Button {
            objectName: "redeemButton"
            width: 190
            height: 58
            enabled: root.section !== null && root.section.IsRedeemInteractable
            text: term("Settings.Redeem")
            onClicked: root.section.Redeem()
        }
    }

    // Always in the layout, so that a message neither moves nor shrinks the window.
    Label {
        objectName: "promoMessage"
        readonly property bool refused: root.section !== null && root.section.PromoMessageTerm !== ""
        width: parent.width
        height: 30
        align: Qt.AlignRight
        size: Theme.smallSize
        color: refused ? Theme.badText : Theme.goodText
        text: !root.section ? "" : refused ? term(root.section.PromoMessageTerm) : root.section.PromoRewardText
    }
}
