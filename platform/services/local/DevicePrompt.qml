import QtQuick
import Zovu.Ui

WindowFrame {
    title: view.Title
    accent: Theme.blue
    bodyWidth: 560
    bodyHeight: column.height
    onCloseClicked: view.OnChosen(-1)

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Well {
            width: parent.width
            height: message.height + 2 * Theme.margin

            Paragraph {
                id: message
                objectName: "messageText"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                text: view.Text
            }
        }

        TextField {
            objectName: "secretField"
            visible: view.AsksSecret
            width: parent.width
            text: view.Secret
            echoMode: TextInput.Password
            placeholder: term("Device.SignIn.Password")
            maximumLength: 128
            onEdited: text => view.TypeSecret(text)
            onSubmitted: view.SubmitSecret()
        }

        // Under the field it is about, as the receipt dialog has it.
        Label {
            objectName: "errorText"
            visible: view.IsErrorShown
            width: parent.width
            text: view.Error
            color: Theme.badText
        }

        Repeater {
            model: view.Choices

            Button {
                objectName: "choice" + index
                width: column.width
                text: cell.Text
                onClicked: view.OnChosen(index)
            }
        }
    }
}
