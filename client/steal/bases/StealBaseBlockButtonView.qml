import QtQuick
import Zovu.Ui

WorldColumn {
    Pill {
        objectName: "blocked"
        visible: view.IsBlocked
        icon: "lock"
        text: term("Steal.Locked", {VALUE: view.Timer})
    }
    Pill {
        objectName: "forceUnblocked"
        visible: view.IsForceUnblocked
        icon: "warning"
        text: term("Steal.LockBroken", {VALUE: view.Timer})
        textColor: Theme.badText
    }
    Label {
        objectName: "unblocked"
        visible: view.IsLocal && !view.IsBlocked && !view.IsForceUnblocked
        text: term("Steal.LockBase")
        size: Theme.headingSize
        color: Theme.goldText
    }
}
