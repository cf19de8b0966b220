import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    Label {
        objectName: "waitingLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.22
        visible: opacity > 0
        opacity: view.WaitingAlpha
        size: Theme.titleSize
        text: term("Match.Waiting")
    }

    Label {
        objectName: "goLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3 - height / 2
        visible: opacity > 0
        opacity: view.GoAlpha
        scale: view.GoScale
        size: 2 * Theme.hugeSize
        color: view.IsGo ? Theme.goodText : Theme.goldText
        text: view.GoText
    }
}
