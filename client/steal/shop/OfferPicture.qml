import QtQuick
import Zovu.Render
import Zovu.Ui

// The icon or the model of an `InGameShopItemCell`, in rays of light.
Item {
    id: picture

    required property var offer
    property real size: 150

    width: size
    height: size

    Glow { anchors.centerIn: parent; size: 1.3 * picture.size; opacity: 0.4 }
    Icon { anchors.centerIn: parent; visible: name !== ""; name: picture.offer.Icon; size: 0.76 * picture.size }

    Loader {
        anchors.fill: parent
        active: picture.offer.Model !== ""
        sourceComponent: ModelImage { model: picture.offer.Model }
    }
}
