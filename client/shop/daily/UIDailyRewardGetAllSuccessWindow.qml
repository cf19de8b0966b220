import QtQuick
import Zovu.Render
import Zovu.Skins
import Zovu.Ui

WindowFrame {
    title: term("Daily.AllCollected")
    icon: "calendar"
    bodyWidth: Math.max(520, entries.width)
    bodyHeight: entries.height + Theme.margin + okButton.height
    onCloseClicked: view.Close()

    Row {
        id: entries
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Repeater {
            model: view.Items

            Well {
                objectName: "dailyAllEntry" + index
                width: 150
                height: 170

                Icon { anchors.centerIn: parent; visible: !!cell.Icon; name: cell.Icon; size: 100 }
                ModelImage { anchors { fill: parent; margins: 10 } visible: !!cell.Model; model: cell.Model; turn: 0 }
                Loader {
                    anchors.fill: parent
                    active: !!cell.Animation
                    sourceComponent: CharacterImage { animation: cell.Animation }
                }
                Label {
                    visible: cell.Amount > 0
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    text: cell.Amount
                    size: Theme.headingSize
                }
            }
        }
    }

    Button {
        id: okButton
        objectName: "dailyAllOkButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 260
        text: term("Shop.Great")
        onClicked: view.Close()
    }
}
