import QtQuick
import Zovu.Ui

Column {
    id: toasts
    // A flood of toasts shows only its newest.
    readonly property int maxShown: 4

    objectName: "toasts"
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
    states: State {
        when: view.IsUnderWindow
        AnchorChanges { target: toasts; anchors.top: undefined; anchors.bottom: toasts.parent.bottom }
        PropertyChanges { target: toasts; anchors.bottomMargin: Theme.gap }
    }
    width: 900
    spacing: 10

    move: Transition {
        NumberAnimation { property: "y"; duration: Theme.pop; easing.type: Easing.OutCubic }
    }

    Repeater {
        model: view.Items

        Item {
            objectName: "toast" + index
            visible: index >= view.Items.count - maxShown
            width: 900
            height: pill.height
            opacity: cell.IsFading ? 0 : 1

            Behavior on opacity {
                NumberAnimation { duration: 1000 * view.FadeSeconds }
            }

            Pill {
                id: pill
                objectName: "toastPill"
                Component.onCompleted: ui.KeepClear(this)
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                height: 48
                color: Qt.alpha(Theme.ink, 0.85)
                icon: cell.Icon
                text: cell.Message
                textColor: ({Info: Theme.text, Warning: Theme.goldText, Error: Theme.badText})[cell.Type]

                PopIn { target: pill }
            }
        }
    }
}
