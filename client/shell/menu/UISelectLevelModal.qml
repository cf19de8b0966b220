import QtQuick
import Zovu.Ui
import "../../views/levels"

WindowFrame {
    title: term(view.IsFriends ? "Levels.FriendsTitle" : view.IsOnline ? "Levels.OnlineTitle" : "Levels.OfflineTitle")
    icon: view.IsFriends ? "friends" : view.IsOnline ? "globe" : "player"
    bodyWidth: 1160
    bodyHeight: cards.height + (fastConnect.visible ? fastConnect.height + Theme.gap / 2 : 0)
    onCloseClicked: view.OnClose()

    ScrollGrid {
        id: cards
        objectName: "cards"
        width: parent.width
        height: 2 * cellHeight
        columns: 5
        cellHeight: 240
        interactive: contentHeight > height
        model: view.Cards

        delegate: Item {
            width: cards.cellWidth
            height: cards.cellHeight

            SelectLevelView {
                anchors { fill: parent; margins: Theme.gap / 2 - 1 }
                level: cell
                onContinuePressed: view.OnLevelContinue(index)
                onNewGamePressed: view.OnNewGame(index)
            }
        }
    }

    Button {
        id: fastConnect
        objectName: "fastConnectButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: !view.IsFriends
        width: 400
        color: Theme.yellow
        icon: "bolt"
        text: term("Levels.QuickPlay")
        onClicked: view.OnFastConnect()
    }
}
