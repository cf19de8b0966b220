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

            // The cell whose tooltip shows: the one under the pointer, or the last one tapped.
            property int tooltipIndex: -1

            delegate: Item {
                id: wheelCell
                objectName: "rouletteCell" + index
                width: strip.cellWidth
                height: strip.height

                HoverHandler { onHoveredChanged: strip.tooltipIndex = hovered ? index : -1 }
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

                Pill {
                    objectName: "rouletteTooltip"
                    visible: strip.tooltipIndex === index
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    width: Math.min(implicitWidth, parent.width - 8)
                    height: 30
                    text: cell.Tooltip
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
