import QtQuick
import Zovu.Ui

Item {
    id: screen

    anchors.fill: parent

    // Under the feet of the menu's character.
    Row {
        id: nameRow
        x: screen.width * 0.33 - width / 2
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: 10

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "name-tag"; size: 58 }

        TextField {
            objectName: "nameField"
            anchors.verticalCenter: parent.verticalCenter
            width: 290
            text: view.Username
            placeholder: term("Connect.YourName")
            maximumLength: 32
            invalid: view.Username.trim() === ""
            onEdited: text => view.SetUsername(text)
            onFinished: view.RememberUsername()
        }

        IconButton { objectName: "networkButton"; size: 62; icon: "signal"; onClicked: view.OpenOptions() }
    }

    Button {
        id: reconnect
        objectName: "reconnectButton"
        visible: view.IsReconnectShown
        enabled: view.IsReconnectEnabled
        anchors { horizontalCenter: nameRow.horizontalCenter; bottom: nameRow.top; bottomMargin: Theme.gap }
        width: nameRow.width
        color: Theme.yellow
        icon: "refresh"
        text: term("Connect.Reconnect")
        onClicked: view.OnReconnectClicked()

        Pulse { target: reconnect; to: 1.04 }
    }
}
