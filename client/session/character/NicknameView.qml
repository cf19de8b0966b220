import QtQuick
import Zovu.Ui

WorldColumn {
    Label {
        objectName: "nickname"
        width: Math.min(implicitWidth, 320)
        size: Theme.bodySize
        text: view.NickName
    }
}
