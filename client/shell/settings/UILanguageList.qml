import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("Settings.Language")
    icon: "globe"
    bodyWidth: cards.width
    bodyHeight: cards.height
    onCloseClicked: view.Close()

    Grid {
        id: cards
        columns: 2
        padding: 6
        spacing: Theme.margin

        Repeater {
            model: view.Languages

            Card {
                objectName: "language-" + cell.Code
                width: 250
                height: 210
                selected: cell.IsSelected
                onClicked: view.Choose(cell.Code)

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 6; name: cell.Flag; size: 140 }

                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    text: cell.Name
                    size: Theme.headingSize
                }
            }
        }
    }
}
