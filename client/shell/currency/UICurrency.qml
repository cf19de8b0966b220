import QtQuick
import Zovu.Ui

Row {
    x: Theme.margin + 20
    y: Theme.margin + 8
    spacing: 38

    Counter { objectName: "coinCounter"; icon: "coin"; text: view.Coins }
    Counter { objectName: "gemCounter"; icon: "gem"; text: view.Gems }
}
