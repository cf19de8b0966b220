import QtQuick
import Zovu.Ui

RewardWindowFrame {
    title: term("Advice.Title")
    icon: "crystal"
    bodyWidth: 720
    bodyHeight: 330

    Well {
        width: parent.width
        height: 220
        clip: true

        Icon { id: badge; x: 36; anchors.verticalCenter: parent.verticalCenter; name: "crystal"; size: 110 }
        Paragraph {
            objectName: "adviceText"
            anchors { fill: parent; margins: Theme.margin; leftMargin: 180 }
            align: Qt.AlignLeft
            text: term("Advice.Text")
        }
    }

    Button {
        objectName: "okButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        text: term("Advice.Ok")
        onClicked: view.Close()
    }
}
