import QtQuick
import Zovu.Ui

ResultBackdrop {
    emblem: "clock"
    title: term("Result.MatchOver")
    onLeaveClicked: view.Leave()

    Label { height: 70; text: term("Result.TryAgain"); size: Theme.headingSize }
}
