import QtQuick
import Zovu.Ui

Counter {
    objectName: "coinCounter"
    x: Theme.margin + 14
    y: Theme.margin
    icon: "coin"
    text: view.Coins
}
