import QtQuick
import Zovu.Ui

// Draws a `ButtonGroup`: one button for each, lit while selected. Each button is named `namePrefix` followed by its id.
Row {
    id: row

    property QtObject group
    property string namePrefix: "button_"
    property real buttonWidth: 130
    property real buttonHeight: 54

    spacing: 10

    Repeater {
        model: row.group ? row.group.Buttons : []

        Button {
            required property QtObject modelData
            objectName: row.namePrefix + modelData.Id
            width: row.buttonWidth
            height: row.buttonHeight
            color: modelData.BackgroundColor
            text: modelData.Label
            textColor: modelData.TextColor
            icon: modelData.IsIconShown ? modelData.Icon : ""
            onClicked: modelData.Click()
        }
    }
}
