import QtQuick
import Zovu.Ui

Pill {
    visible: view.HasOwner
    x: -width / 2
    y: -height / 2
    icon: "cash"
    text: term("Steal.Multiplier", {MULTIPLIER: view.Multiplier})
    textColor: Theme.goodText
}
