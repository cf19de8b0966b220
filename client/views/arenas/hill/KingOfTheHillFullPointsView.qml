import QtQuick
import Zovu.Ui

// A footnote to the leaderboard.
Row {
    visible: view.Points > 0
    x: Theme.margin + Theme.gap
    y: 324
    spacing: 8

    Label { size: 16; color: Theme.softText; text: term("KingOfTheHill.LatestScore") }
    Label { objectName: "points"; size: 16; text: view.Points }
}
