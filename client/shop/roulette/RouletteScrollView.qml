import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("Roulette.Spinning")
    icon: "chest"
    closable: false
    bodyWidth: 900
    bodyHeight: 250

    Well {
        anchors.fill: parent

        CellStrip {
            id: strip
            objectName: "rouletteStrip"
            anchors { fill: parent; margins: 10 }
            cellWidth: 170
            model: view.Cells
            position: view.Position

            delegate: Item {
                width: strip.cellWidth
                height: strip.height

                Slab {
                    anchors { fill: parent; margins: 6 }
                    color: cell.Amount > 0 ? Theme.yellow : Theme.blue

                    PrizePicture {
                        anchors { fill: parent; margins: 12; bottomMargin: 46 }
                        prize: cell
                    }
                    Label {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                        height: 34
                        text: cell.Name
                        size: Theme.smallSize
                    }
                }
            }
        }

        Icon {
            objectName: "roulettePointer"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 }
            name: "pointer"
            size: 56
        }
    }
}
