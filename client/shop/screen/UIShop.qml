import QtQuick
import Zovu.Render
import Zovu.Skins
import Zovu.Ui
import "../../shell/currency"

WindowFrame {
    id: shop

    readonly property real cardWidth: 252
    readonly property real cardHeight: 296

    title: term("Shop.Title")
    icon: "basket"
    bodyWidth: 4 * cardWidth + 3 * Theme.gap + 24
    // Two whole rows of cards where the screen has the height for them, as a screen nearer square does.
    bodyHeight: Math.max(560, Math.min(2 * cardHeight + 2 * Theme.gap + 130, height - 150))
    onCloseClicked: view.Close()

    Row {
        id: wallet
        anchors { right: parent.right; top: parent.top; rightMargin: 8 }
        spacing: 30

        Counter { objectName: "shopCoinCounter"; icon: "coin"; text: view.Coins }
        Counter { objectName: "shopGemCounter"; icon: "gem"; text: view.Gems }
    }

    ScrollArea {
        id: scroller
        objectName: "shopScroll"
        anchors { fill: parent; topMargin: wallet.height + 6 }

        Flow {
            id: flow
            width: scroller.width - 18
            spacing: Theme.gap

            Repeater {
                id: cells
                model: view.Cells

                Loader {
                    readonly property var entry: cell
                    readonly property int entryIndex: index
                    sourceComponent: cell.IsHeading ? heading : card
                }
            }
        }
    }

    // Scrolls to the card that the shop was opened at, also when that opening made the shop.
    readonly property int focusIndex: view.FocusIndex
    onFocusIndexChanged: showFocusCard()
    Component.onCompleted: showFocusCard()
    function showFocusCard() {
        if (focusIndex < 0) return
        ui.SettleLayout(flow)
        const item = cells.itemAt(focusIndex)
        if (item) scroller.contentY = Math.max(0, Math.min(item.y - 60, scroller.contentHeight - scroller.height))
    }

    Component {
        id: heading

        Item {
            width: flow.width
            height: entry.IsHidden ? 0 : 50

            Label {
                visible: parent.height > 0
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 6 }
                text: entry.Heading
                size: Theme.headingSize
                color: Theme.goldText
                align: Text.AlignLeft
            }
        }
    }

    Component {
        id: card

        Slab {
            objectName: "card-" + entry.ProductId
            width: shop.cardWidth
            height: shop.cardHeight
            color: entry.IsPurchased ? Theme.well : entry.IsLimited ? Theme.pink : Theme.blue

            Item {
                id: picture
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                width: 120
                height: 96

                Icon { anchors.centerIn: parent; visible: !entry.Model && !entry.Animation; name: entry.Icon; size: 96 }
                ModelImage { anchors.fill: parent; visible: !!entry.Model; model: entry.Model; turn: 0 }
                Loader {
                    anchors.fill: parent
                    active: !!entry.Animation
                    sourceComponent: CharacterImage { animation: entry.Animation }
                }
            }

            Label {
                id: titleLabel
                anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: 10; topMargin: 2 }
                height: 40
                text: entry.Title
                size: Theme.bodySize
            }

            // Down to the button, so that a three-line description keeps a readable size.
            Label {
                anchors { left: parent.left; right: parent.right; top: titleLabel.bottom; bottom: buyButton.top; margins: 10; topMargin: 0; bottomMargin: 4 }
                text: entry.Description
                size: Theme.smallSize - 2
                color: Theme.softText
                wrap: true
            }

            Button {
                id: buyButton
                objectName: "buy-" + entry.ProductId
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                height: 64
                visible: !entry.IsPurchased
                enabled: entry.IsInteractable
                color: entry.IsCountdown ? Theme.grey : entry.IsMoneyPrice ? Theme.paper : Theme.green
                icon: entry.PaymentIcon
                iconSize: 40
                text: entry.Caption
                textSize: Theme.bodySize
                onClicked: view.Buy(entryIndex)
            }

            Label {
                objectName: "paymentNote-" + entry.ProductId
                visible: (entry.IsPaymentOpen || entry.IsCancelled) && !entry.IsPurchased
                anchors { left: parent.left; right: parent.right; bottom: buyButton.top; margins: 10; bottomMargin: 2 }
                height: 30
                text: term(entry.IsPaymentOpen ? "Shop.PaymentOpen" : "Shop.PaymentCancelled")
                size: Theme.smallSize
                color: entry.IsPaymentOpen ? Theme.goldText : Theme.badText
            }

            // Small enough to stay in the corner beside the picture rather than over it.
            Pill {
                visible: entry.InRoubles && !entry.IsPurchased
                anchors { right: parent.right; top: parent.top; margins: 6 }
                height: 28
                text: term("Shop.Sbp")
            }

            Row {
                visible: entry.IsPurchased
                objectName: "purchased-" + entry.ProductId
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                spacing: 8

                Icon { name: "done"; size: 40 }
                Label { text: term("Shop.Purchased"); size: Theme.bodySize; color: Theme.goodText }
            }
        }
    }
}
