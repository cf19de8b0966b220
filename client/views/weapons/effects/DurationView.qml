import QtQuick
import Zovu.Ui

WorldColumn {
    Pill {
        objectName: "secondsLeft"
        width: 76
        height: 44
        icon: "clock"
        text: view.Seconds
    }
}
