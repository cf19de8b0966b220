import QtQuick
import Zovu.Ui

// The hand and the line of the step. The hand's places are those of the controls in UI_Controls.qml.
Item {
    id: root
    anchors.fill: parent

    readonly property string hint: view.Hint
    readonly property bool isSwipe: hint === "Move" || hint === "Turn"
    readonly property bool isPress: hint === "Jump" || hint === "Sprint" || hint === "Attack"
                                    || (hint === "Buy" && view.IsHoldPointShown)

    // Where the hand starts and, for a swipe, where it ends.
    readonly property point from: hint === "Move" ? Qt.point(width * 0.16, height * 0.8)
                                : hint === "Turn" ? Qt.point(width * 0.5, height * 0.5)
                                : hint === "Jump" ? Qt.point(width - 114, height - 114)
                                : hint === "Sprint" ? Qt.point(width - 264, height - 90)
                                // The dial at the start of the interaction button.
                                : hint === "Buy" ? Qt.point(view.HoldPoint.x + 84, view.HoldPoint.y)
                                : Qt.point(width - 96, height - 270)
    readonly property point to: hint === "Move" ? Qt.point(width * 0.16, height * 0.62)
                              : Qt.point(width * 0.72, height * 0.5)

    // Glass, not a panel: a drag across the hint still turns the camera.
    Rectangle {
        objectName: "tutorialHint"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 146 }
        width: Math.min(parent.width - 2 * Theme.gap, hintLabel.implicitWidth + 60)
        height: 76
        radius: height / 2
        color: Theme.glass
        border { color: Theme.ink; width: Theme.outline }
        visible: root.hint !== ""

        Label {
            id: hintLabel
            objectName: "tutorialHintText"
            anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
            size: Theme.bodySize
            text: root.hint === "" || view.Term === "" ? "" : term(view.Term + (ui.UsesTouch ? ".Touch" : ".Keys"))
        }
    }

    // Which way the view turns, on either side of the swipe.
    Row {
        objectName: "tutorialTurnArrows"
        x: root.from.x - 36
        y: root.from.y + 70
        spacing: root.to.x - root.from.x - 72
        visible: root.hint === "Turn"

        Icon { name: "back"; size: 72; opacity: 0.9 }
        Icon { name: "back"; size: 72; opacity: 0.9; transform: Scale { origin.x: 36; xScale: -1 } }
    }

    Item {
        id: hand
        objectName: "tutorialHand"
        width: 96
        height: 96
        visible: root.isSwipe || root.isPress
        property bool pressed: root.isSwipe

        Icon {
            anchors.centerIn: parent
            name: "tap"
            size: hand.pressed ? 82 : 96
            opacity: hand.pressed ? 1 : 0.85
        }

        // The fingertip, not the icon's centre, is on the point.
        function place(point) { x = point.x - width * 0.42; y = point.y - height * 0.12 }
    }

    SequentialAnimation {
        id: swipe
        running: root.isSwipe && hand.visible && !root.swipeChanging
        loops: Animation.Infinite
        onRunningChanged: if (running) { hand.place(root.from); hand.pressed = true }
        ParallelAnimation {
            NumberAnimation { target: hand; property: "x"; from: root.from.x - hand.width * 0.42; to: root.to.x - hand.width * 0.42; duration: 2000; easing.type: Easing.InOutSine }
            NumberAnimation { target: hand; property: "y"; from: root.from.y - hand.height * 0.12; to: root.to.y - hand.height * 0.12; duration: 2000; easing.type: Easing.InOutSine }
        }
        PropertyAction { target: hand; property: "pressed"; value: false }
        ParallelAnimation {
            NumberAnimation { target: hand; property: "x"; to: root.from.x - hand.width * 0.42; duration: 1000; easing.type: Easing.InOutSine }
            NumberAnimation { target: hand; property: "y"; to: root.from.y - hand.height * 0.12; duration: 1000; easing.type: Easing.InOutSine }
        }
        PropertyAction { target: hand; property: "pressed"; value: true }
    }

    SequentialAnimation {
        id: press
        running: root.isPress && hand.visible
        loops: Animation.Infinite
        onRunningChanged: if (running) { hand.place(root.from); hand.pressed = false }
        PauseAnimation { duration: 2000 }
        PropertyAction { target: hand; property: "pressed"; value: true }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: hand; property: "pressed"; value: false }
    }

    onFromChanged: hand.place(from)
    // A running animation keeps the ends that it started with, so a new swipe stops it until the ends follow the step.
    property bool swipeChanging: false
    onHintChanged: if (isSwipe) { swipeChanging = true; Qt.callLater(() => { swipeChanging = false }) }
}
