import QtQuick
import Zovu.Ui

Dimmer {
    ProgressBar {
        objectName: "bar"
        anchors.centerIn: parent
        width: 560
        height: 48
        fillColor: Theme.yellow
        value: view.Progress
        text: term("Loading.Caption")
    }
}
