import QtQuick
import Zovu.Ui
import ".."

RewardWindowFrame {
    id: window

    readonly property real fieldLabelWidth: 200

    title: term("Referrals.Title")
    icon: "friends"
    bodyWidth: 1040
    bodyHeight: 520

    // A value that the player may copy: its name, the value on a well, and a copy button.
    component CopyRow: Row {
        id: copyRow
        property string name
        property var caption
        property string value
        // A long value, such as the link or the hash, breaks over lines in smaller type rather than shrinking out of sight.
        property bool multiline: false
        readonly property real fieldHeight: multiline ? 88 : 60
        signal copied()
        spacing: Theme.gap

        Label { width: fieldLabelWidth; height: copyRow.fieldHeight; align: Qt.AlignLeft; size: Theme.bodySize; text: copyRow.caption }
        Well {
            width: details.width - fieldLabelWidth - copyButton.width - 2 * Theme.gap
            height: copyRow.fieldHeight
            Label {
                objectName: copyRow.name + "Field"
                anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: copyRow.multiline ? 6 : 0; bottomMargin: copyRow.multiline ? 6 : 0 }
                align: Qt.AlignLeft
                heavy: false
                wrap: copyRow.multiline
                size: copyRow.multiline ? Theme.smallSize : Theme.bodySize
                text: copyRow.value
            }
        }
        Button {
            id: copyButton
            objectName: copyRow.name + "CopyButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 60
            color: Theme.blue
            text: term(view.CopiedName === copyRow.name ? "Referrals.Copied" : "Referrals.Copy")
            onClicked: copyRow.copied()
        }
    }

    Item {
        objectName: "referralContent"
        anchors.fill: parent
        visible: view.State === 1

        Column {
            id: details
            width: parent.width - invited.width - Theme.gap
            spacing: 10

            Row {
                spacing: Theme.gap
                Slab {
                    width: (details.width - Theme.gap) / 2
                    height: 76
                    color: Theme.blue
                    Label { objectName: "totalReferrals"; anchors { fill: parent; margins: 10 } text: view.TotalReferrals }
                }
                Slab {
                    width: (details.width - Theme.gap) / 2
                    height: 76
                    color: Theme.yellow
                    Label { objectName: "totalEarnings"; anchors { fill: parent; margins: 10 } text: view.TotalEarnings }
                }
            }

            Label {
                objectName: "inviterText"
                width: details.width
                height: 44
                align: Qt.AlignLeft
                size: Theme.bodySize
                color: Theme.softText
                text: view.Inviter
            }

            CopyRow { name: "code"; caption: term("Referrals.Code"); value: view.ReferralCode; onCopied: view.CopyCode() }
            CopyRow { name: "link"; multiline: true; caption: term("Referrals.Link"); value: view.ReferralLinkShown; onCopied: view.CopyLink() }
            CopyRow { name: "deviceId"; multiline: true; caption: term("Referrals.DeviceId"); value: view.DeviceIdHash; onCopied: view.CopyDeviceId() }

            Button {
                objectName: "shareButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                height: 76
                text: term("Referrals.Share")
                onClicked: view.Share()
            }
        }

        Well {
            id: invited
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 330

            Label {
                id: invitedTitle
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 10 }
                height: 40
                size: Theme.bodySize
                text: term("Referrals.Invited")
            }
            ScrollList {
                objectName: "referralsList"
                anchors { left: parent.left; right: parent.right; top: invitedTitle.bottom; bottom: parent.bottom; margins: 10 }
                spacing: 6
                model: view.Referrals

                delegate: Slab {
                    objectName: "referral" + index
                    width: ListView.view.width - 12
                    height: 52
                    color: Theme.purple
                    Label { anchors { fill: parent; leftMargin: 14; rightMargin: 14 } align: Qt.AlignLeft; text: cell.Nickname }
                }
            }
            Label {
                objectName: "noReferralsText"
                anchors.centerIn: parent
                width: parent.width - 20
                visible: view.Referrals.count === 0
                wrap: true
                size: Theme.smallSize
                color: Theme.softText
                text: term("Referrals.NoneInvited")
            }
        }
    }

    Spinner { objectName: "referralLoading"; anchors.centerIn: parent; visible: view.State === 0 }

    Column {
        objectName: "referralError"
        anchors.centerIn: parent
        visible: view.State === 2
        spacing: Theme.gap

        Label {
            objectName: "errorText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: window.bodyWidth - 2 * Theme.margin
            height: 80
            wrap: true
            color: Theme.badText
            text: view.ErrorTerm !== "" ? term(view.ErrorTerm) : ""
        }
        Button {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 70
            text: term("Referrals.Retry")
            onClicked: view.ClickRetry()
        }
    }
}
