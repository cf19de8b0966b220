import QtQuick
import Zovu.Ui

RewardWindowFrame {
    title: term("Auth.Title")
    icon: "crystal"
    bodyWidth: 760
    bodyHeight: 390

    Well {
        id: pitch
        width: parent.width
        height: 230
        clip: true

        Glow { anchors.centerIn: badge; size: 200; opacity: 0.35 }
        Icon { id: badge; x: 40; anchors.verticalCenter: parent.verticalCenter; name: "crystal"; size: 120 }

        Paragraph {
            objectName: "pitch"
            anchors { fill: parent; margins: Theme.margin; leftMargin: 200 }
            align: Qt.AlignLeft
            text: term("Auth.Pitch")
        }
    }

    Label {
        objectName: "errorText"
        anchors { top: pitch.bottom; topMargin: 10; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        visible: view.IsErrorShown
        align: Qt.AlignHCenter
        size: Theme.smallSize
        color: Theme.badText
        wrap: true
        text: view.ErrorTerm !== "" ? term(view.ErrorTerm) : ""
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "telegramButton"
            width: 300
            height: 78
            color: Theme.blue
            icon: "chat"
            text: term("Auth.Channel")
            onClicked: view.ClickTelegram()
        }

        Button {
            objectName: "googleAuthButton"
            width: 380
            height: 78
            enabled: view.IsGoogleAuthInteractable
            icon: "player"
            text: term("Auth.SignIn")
            onClicked: view.ClickGoogleAuth()
        }
    }
}
