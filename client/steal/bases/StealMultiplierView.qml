import QtQuick
import Zovu.Ui

Pill {
    x: -width / 2
    y: -height / 2
    icon: "cash"
    text: term("Steal.Multiplier", {MULTIPLIER: view.Multiplier})
    textColor: Theme.goodText
}
