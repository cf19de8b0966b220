import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    title: term("AdClickBlock.Title")
    icon: "lock"
    bodyWidth: 720
    bodyHeight: 330

    Well {
        width: parent.width
        height: 220

        Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 110 }
        Paragraph {
            objectName: "descriptionText"
            anchors { fill: parent; margins: Theme.margin; leftMargin: 180 }
            align: Qt.AlignLeft
            text: view.Description
        }
    }

    Button {
        objectName: "okButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        text: term("AdClickBlock.Ok")
        onClicked: view.Close()
    }
}
