import QtQuick
import Zovu.Ui

RewardWindowFrame {
    title: term("Blocking.Title")
    icon: "lock"
    accent: Theme.red
    bodyWidth: 660
    bodyHeight: 230

    Paragraph {
        objectName: "messageText"
        width: parent.width
        text: view.MessageTerm !== "" ? term(view.MessageTerm) : ""
    }

    Button {
        objectName: "okButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        text: term("Blocking.Ok")
        onClicked: view.Close()
    }
}
