import QtQuick
import Zovu.Ui

Label {
    x: -width / 2
    y: -height / 2
    width: 380
    height: 76
    size: 50
    text: term("Steal.BaseOwner", {NICKNAME: view.Name})
}
