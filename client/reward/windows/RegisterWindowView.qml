import QtQuick
import Zovu.Ui

RewardWindowFrame {
    id: window

    readonly property real labelWidth: 230

    title: term("Register.Title")
    icon: "name-tag"
    bodyWidth: 800
    bodyHeight: form.height + Theme.margin + registerButton.height

    component ErrorLine: Label {
        property string errorTerm
        x: labelWidth + Theme.gap
        width: parent.width - x
        height: 30
        visible: errorTerm !== ""
        align: Qt.AlignLeft
        size: Theme.smallSize
        color: Theme.badText
        text: errorTerm !== "" ? term(errorTerm) : ""
    }

    Column {
        id: form
        width: parent.width
        spacing: 6

        Row {
            spacing: Theme.gap
            Label { width: labelWidth; height: 62; align: Qt.AlignLeft; text: term("Register.Account") }
            Label {
                objectName: "emailText"
                width: form.width - labelWidth - 2 * Theme.gap - anotherButton.width
                height: 62
                align: Qt.AlignLeft
                heavy: false
                text: view.Email
            }
            Button {
                id: anotherButton
                objectName: "googleAuthButton"
                width: 220
                height: 62
                color: Theme.blue
                text: term("Register.AnotherAccount")
                onClicked: view.ClickGoogleAuth()
            }
        }
        Item { width: form.width; height: 30; ErrorLine { objectName: "emailError"; errorTerm: view.EmailErrorTerm } }

        Row {
            spacing: Theme.gap
            Label { width: labelWidth; height: 62; align: Qt.AlignLeft; text: term("Register.Nickname") }
            TextField {
                objectName: "nicknameField"
                width: form.width - labelWidth - Theme.gap
                text: view.Nickname
                maximumLength: 40
                invalid: view.NicknameErrorTerm !== ""
                onEdited: text => view.EditNickname(text)
                onFinished: view.EndNicknameEdit()
            }
        }
        Item { width: form.width; height: 30; ErrorLine { objectName: "nicknameError"; errorTerm: view.NicknameErrorTerm } }

        Row {
            spacing: Theme.gap
            Label { width: labelWidth; height: 62; align: Qt.AlignLeft; text: term("Register.Referral") }
            TextField {
                objectName: "referralField"
                width: form.width - labelWidth - Theme.gap
                text: view.Referral
                maximumLength: 40
                placeholder: term("Register.ReferralHint")
                invalid: view.ReferralErrorTerm !== ""
                onEdited: text => view.EditReferral(text)
                onFinished: view.EndReferralEdit()
            }
        }
        Item { width: form.width; height: 30; ErrorLine { objectName: "referralError"; errorTerm: view.ReferralErrorTerm } }
    }

    Button {
        id: registerButton
        objectName: "registerButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 380
        height: 78
        enabled: view.IsRegisterInteractable
        text: term("Register.Register")
        onClicked: view.ClickRegister()
    }
}
