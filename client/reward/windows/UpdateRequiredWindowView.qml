import QtQuick
import Zovu.Ui

RewardWindowFrame {
    title: term("Update.Title")
    icon: "refresh"
    bodyWidth: 660
    bodyHeight: 300

    Paragraph {
        objectName: "updateText"
        width: parent.width
        text: term("Update.Text")
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "laterButton"
            width: 260
            color: Theme.grey
            text: term("Update.Later")
            onClicked: view.Close()
        }
        Button {
            objectName: "updateButton"
            width: 300
            text: term("Update.Update")
            onClicked: view.ClickUpdate()
        }
    }
}
