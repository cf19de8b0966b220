import QtQuick
import Zovu.Ui

Row {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
    // The match's timer stands between the two.
    spacing: 210

    component TeamScore: Slab {
        id: slab

        property int score
        property bool isOwn

        width: 104
        height: 80
        glossy: true
        onScoreChanged: cheer.restart()

        Label {
            objectName: "score"
            anchors.fill: parent
            size: 54
            text: slab.score
        }

        Label {
            objectName: "own"
            visible: slab.isOwn
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
            size: Theme.smallSize
            color: Theme.goldText
            text: term("Soccer.YourTeam")
        }

        NumberAnimation on scale {
            id: cheer
            running: false
            from: 1.8
            to: 1
            duration: 3 * Theme.pop
            easing.type: Easing.OutBounce
        }
    }

    TeamScore { objectName: "blue"; color: Theme.blue; score: view.BlueTeamScore; isOwn: view.PlaysForBlue }
    TeamScore { objectName: "red"; color: Theme.red; score: view.RedTeamScore; isOwn: view.PlaysForRed }
}
