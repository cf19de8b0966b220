import QtQuick
import Zovu.Ui

SideButton {
    objectName: "shopButton"
    color: Theme.purple
    icon: "basket"
    caption: term("StealShop.Title")
    key: "R"
    onClicked: view.OnOpenRequested()
}
