import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("Payment.Email.Title")
    icon: "info"
    accent: Theme.blue
    bodyWidth: 600
    bodyHeight: column.height
    onCloseClicked: view.Close()

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Paragraph {
            width: parent.width
            text: term("Payment.Email.Text")
        }

        TextField {
            objectName: "emailField"
            width: parent.width
            text: view.Email
            placeholder: term("Payment.Email.Placeholder")
            invalid: view.ShowsNotValid
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onEdited: text => view.OnEmailEdited(text)
            onFinished: view.OnEmailEndEdit(view.Email)
        }

        Label {
            objectName: "emailNotValidText"
            width: parent.width
            height: 34
            visible: view.ShowsNotValid
            text: term("Payment.Email.NotValid")
            size: Theme.bodySize
            color: Theme.badText
        }

        Button {
            objectName: "purchaseButton"
            width: parent.width
            enabled: view.IsValid
            color: Theme.green
            text: term("Payment.Email.Pay")
            onClicked: view.OnPurchaseButtonClick()
        }
    }
}
