import QtQuick
import Zovu.Ui
import "../../shell/currency"

Row {
    id: bar

    readonly property int smallHeight: 42

    x: Theme.margin + 18
    y: 12
    Component.onCompleted: ui.KeepClear(bar)
    spacing: 30

    Counter { objectName: "cashCounter"; height: 60; icon: "cash"; text: view.Cash; textColor: Theme.goodText }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar.spacing

        Counter { objectName: "rebirthCounter"; height: bar.smallHeight; icon: "rebirth"; text: view.Rebirths }
        Counter { objectName: "coinCounter"; height: bar.smallHeight; icon: "coin"; text: view.Coins }
        Counter { objectName: "gemCounter"; height: bar.smallHeight; icon: "gem"; text: view.Gems }
        Counter {
            objectName: "crystalCounter"
            visible: view.IsCrystalsShown
            height: bar.smallHeight
            icon: "crystal"
            text: view.Crystals
        }
    }
}
