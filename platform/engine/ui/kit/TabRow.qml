import QtQuick
import Zovu.Ui

// A row of tab buttons over a list of cells; the one at `current` is lit. Each button is named "tab" followed by its
// index, and a tap reports the index through `picked` (the view decides whether the tab changes).
Row {
    id: tabs

    property alias model: buttons.model
    property int current: 0
    property string textRole: "Title"
    property real tabHeight: 54

    signal picked(int index)

    spacing: 10

    Repeater {
        id: buttons

        Button {
            objectName: "tab" + index
            height: tabs.tabHeight
            color: index === tabs.current ? Theme.yellow : Theme.well
            text: cell[tabs.textRole]
            onClicked: tabs.picked(index)
        }
    }
}
