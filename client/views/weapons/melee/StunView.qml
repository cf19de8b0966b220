import QtQuick
import Zovu.Ui

WorldColumn {
    Row {
        spacing: -4

        Repeater {
            model: 3

            StunViewStar {
                objectName: "stunStar" + index
                visible: index < view.Level
                fill: index === view.Level - 1 ? view.LastFill : 1
            }
        }
    }
}
