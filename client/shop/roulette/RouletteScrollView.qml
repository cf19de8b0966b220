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

            // The cell whose tooltip a tap shows; the one under the pointer shows its own as well.
            property int tooltipIndex: -1

            delegate: Item {
                id: wheelCell
                objectName: "rouletteCell" + index
                width: strip.cellWidth
                height: strip.height

                HoverHandler { id: hover }
                TapHandler { onTapped: strip.tooltipIndex = strip.tooltipIndex === index ? -1 : index }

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

                // On dark glass like a counter, in two lines where the name is long.
                Rectangle {
                    objectName: "rouletteTooltip"
                    visible: hover.hovered || strip.tooltipIndex === index
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 30 }
                    height: 62
                    radius: 16
                    color: Theme.glass
                    border { color: Theme.ink; width: Theme.outline }

                    Label {
                        anchors { fill: parent; margins: 6 }
                        text: cell.Tooltip
                        size: Theme.smallSize
                        wrap: true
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
