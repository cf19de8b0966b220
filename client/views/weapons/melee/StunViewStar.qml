import QtQuick
import Zovu.Ui

// A star that is golden up to its fill.
Icon {
    id: star

    property real fill: 1

    name: "star"
    size: 44
    tint: Theme.groove

    Item {
        anchors.bottom: parent.bottom
        width: star.width
        height: star.height * star.fill
        clip: true

        Icon {
            anchors.bottom: parent.bottom
            name: star.name
            size: star.size
        }
    }
    PopIn { target: star }
}
