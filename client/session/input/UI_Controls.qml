import QtQuick
import Zovu.Ui

Item {
    anchors.fill: parent

    TouchArea {
        objectName: "lookArea"
        anchors.fill: parent
        keepsFinger: true
        onDragged: (dx, dy) => view.DragView(dx, dy)
    }

    Joystick {
        id: stick
        objectName: "joystick"
        anchors { left: parent.left; bottom: parent.bottom }
        width: parent.width * 0.4
        height: parent.height * 0.62
        visible: view.IsJoystickShown
        opacity: pressed ? 1 : ui.UsesTouch ? 0.8 : 0.45
        onValueChanged: view.SetStick(value)
    }

    KeyHint {
        x: stick.home.x - width / 2
        y: stick.y + stick.home.y + stick.base.radius - height / 2
        visible: stick.visible && !ui.UsesTouch
        text: "W A S D"
    }

    ActionButton {
        objectName: "jumpButton"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 44; bottomMargin: 44 }
        size: 140
        visible: view.IsJumpShown
        color: Theme.green
        icon: "jump"
        key: term("Controls.Space")
        onPressedChanged: view.SetIsJumpHeld(pressed)
    }

    ActionButton {
        objectName: "sprintButton"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 212; bottomMargin: 38 }
        size: 104
        visible: view.IsSprintShown
        icon: "bolt"
        key: "Shift"
        onPressedChanged: view.SetIsSprintHeld(pressed)

        RadialFill {
            objectName: "stamina"
            anchors { fill: parent; margins: -10 }
            z: -1
            thickness: 9
            value: view.Stamina
            color: view.Stamina < 0.25 ? Theme.red : Theme.yellow
        }
    }

    ActionButton {
        objectName: "attackButton"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 214 }
        size: 112
        visible: view.IsChargeAttackShown
        color: Theme.red
        icon: "punch"
        key: term("Controls.Click")
        onPressedChanged: view.SetIsChargeAttackHeld(pressed)
    }

    Button {
        objectName: "skipTutorialButton"
        // Under the tutorial's hint: the corners are full of counters, boards and buttons.
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 234 }
        height: 56
        visible: view.IsSkipTutorialShown
        color: Theme.blue
        icon: "skip"
        text: term("Controls.SkipTutorial")
        onClicked: view.OnSkipTutorialClicked()

        KeyHint { anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 8 } text: "U" }
    }

    Label {
        objectName: "cursorHint"
        Component.onCompleted: ui.KeepClear(this)
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.gap; bottomMargin: 6 }
        visible: view.IsJoystickShown && !ui.UsesTouch
        opacity: 0.85
        size: Theme.smallSize - 2
        text: term("Controls.CursorHint")
    }
}
