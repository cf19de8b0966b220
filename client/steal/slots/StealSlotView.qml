import QtQuick
import Zovu.Ui

WorldColumn {
    Label {
        objectName: "offline"
        visible: view.OfflineValue !== ""
        text: term("Steal.Offline", {VALUE: view.OfflineValue})
        size: 17
        color: Theme.goldText
    }
    Pill {
        objectName: "claim"
        visible: view.ClaimValue !== ""
        implicitHeight: 40
        icon: "cash"
        text: view.ClaimValue
        textColor: Theme.goodText
    }
}
