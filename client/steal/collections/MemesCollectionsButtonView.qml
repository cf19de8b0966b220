import QtQuick
import Zovu.Ui
import "../../session/hud"

SideButton {
    objectName: "collectionsButton"
    place: 2
    icon: "album"
    caption: term("Collections.Button")
    key: "V"
    onClicked: view.OpenMemesCollectionsWindow()
}
