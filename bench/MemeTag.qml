import QtQuick
import Zovu.Ui

WorldColumn {
    Label { text: view.Name }
    Label { text: "Legendary"; size: Theme.smallSize; color: Theme.goldText }
    Label { text: "$125/s"; size: Theme.smallSize }
    Label { text: "$" + view.Cash; color: Theme.goodText }
}
