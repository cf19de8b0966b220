import QtQuick
import Zovu.Ui
import "../../session/hud"

SideButton {
    objectName: "promoButton"
    place: 3
    visible: view.IsButtonShown
    color: Theme.yellow
    icon: "ad"
    caption: term("NoAds.Button")
    key: "P"
    onClicked: view.OpenWindow()
}
