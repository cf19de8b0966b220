import QtQuick
import Zovu.Ui

Column {
    x: 24
    y: 120
    spacing: 8

    component Figure: Label { size: Theme.smallSize }

    Figure { objectName: "summary"; text: view.Summary }

    Grid {
        columns: 2
        spacing: 16

        Repeater {
            model: view.Wheels

            Column {
                Figure { text: cell.Axle }
                Figure { text: cell.Drive }
                Figure { text: cell.Suspension }
                Figure { text: cell.ForwardSlip; color: cell.ForwardSlipColor }
                Figure { text: cell.SidewaysSlip; color: cell.SidewaysSlipColor }
            }
        }
    }
}
