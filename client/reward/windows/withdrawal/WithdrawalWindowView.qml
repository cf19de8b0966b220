import QtQuick
import Zovu.Ui
import ".."
import "../blocks"

RewardWindowFrame {
    id: window

    title: term("Withdrawal.Title")
    icon: "cash"
    bodyWidth: 1040
    bodyHeight: 600

    component Line: Label {
        width: parent ? parent.width : 0
        height: 34
        align: Qt.AlignLeft
        size: Theme.bodySize
        heavy: false
    }
    component ErrorLine: Label {
        width: parent ? parent.width : 0
        height: 30
        align: Qt.AlignLeft
        size: Theme.smallSize
        color: Theme.badText
        heavy: false
    }
    component Balance: Row {
        property string amount
        property string amountName
        spacing: 8
        Label { height: 40; text: term("Withdrawal.Balance"); heavy: false }
        Label { objectName: amountName; height: 40; text: amount }
        Icon { anchors.verticalCenter: parent.verticalCenter; name: "crystal"; size: 34 }
    }

    TabRow {
        id: tabs
        objectName: "tabs"
        visible: view.IsTabsShown
        model: view.Tabs
        current: view.TabIndex
        onPicked: index => view.ClickTab(index)
    }

    Item {
        id: page
        anchors { fill: parent; topMargin: view.IsTabsShown ? tabs.height + 12 : 0 }

        Spinner {
            objectName: "loading"
            anchors.centerIn: parent
            visible: view.IsLoadingShown
        }

        Column {
            objectName: "errorPanel"
            anchors.centerIn: parent
            width: parent.width * 0.7
            spacing: Theme.gap
            visible: view.IsErrorShown
            Paragraph {
                objectName: "errorText"
                width: parent.width
                align: Qt.AlignHCenter
                text: view.ErrorTerm !== "" ? term(view.ErrorTerm) : ""
            }
            Button {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                color: Theme.blue
                icon: "refresh"
                text: term("Withdrawal.Retry")
                onClicked: view.ClickRetry()
            }
        }

        // The Request tab.
        Item {
            objectName: "methodSelectionPanel"
            anchors.fill: parent
            visible: view.IsRequestPanelShown && view.IsMethodListShown

            Balance { id: listBalance; amount: view.MethodBalanceText; amountName: "methodBalanceText" }

            Well {
                anchors { fill: parent; topMargin: listBalance.height + 10 }

                Item {
                    id: tiles
                    anchors.fill: parent
                    onWidthChanged: view.Grid.SetContainerSize(width, height)
                    onHeightChanged: view.Grid.SetContainerSize(width, height)
                    Component.onCompleted: view.Grid.SetContainerSize(width, height)

                    Grid {
                        objectName: "methodsContainer"
                        // The fewest columns that fit can leave a wide well half empty: the tiles stand in its middle.
                        x: Math.max(view.Grid.Padding, (tiles.width - width) / 2)
                        y: view.Grid.Padding
                        columns: view.Grid.Columns
                        spacing: view.Grid.Spacing

                        Repeater {
                            model: view.Methods

                            Card {
                                objectName: "method_" + cell.Id
                                width: view.Grid.CellSize
                                height: view.Grid.CellSize
                                color: Theme.paper
                                onClicked: view.ClickMethod(index)

                                Column {
                                    anchors.centerIn: parent
                                    width: parent.width - 12
                                    spacing: 4
                                    Icon {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        visible: cell.IsIconShown
                                        name: cell.Icon
                                        size: Math.round(view.Grid.CellSize * 0.5)
                                    }
                                    Label {
                                        width: parent.width
                                        height: 34
                                        size: Theme.smallSize
                                        color: Theme.ink
                                        outlined: false
                                        text: term(cell.NameTerm)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "detailsPanel"
            anchors.fill: parent
            visible: view.IsRequestPanelShown && view.IsDetailsShown

            Row {
                id: header
                spacing: Theme.gap
                IconButton {
                    objectName: "detailsBackButton"
                    icon: "back"
                    onClicked: view.ClickDetailsBack()
                }
                Icon {
                    objectName: "detailsMethodIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.IsDetailsIconShown
                    name: view.DetailsIcon
                    size: 56
                }
                Label {
                    objectName: "detailsMethodName"
                    anchors.verticalCenter: parent.verticalCenter
                    height: 50
                    text: view.DetailsNameTerm !== "" ? term(view.DetailsNameTerm) : ""
                }
            }
            Balance {
                anchors { right: parent.right; verticalCenter: header.verticalCenter }
                amount: view.DetailsBalanceText
                amountName: "detailsBalanceText"
            }

            Flickable {
                id: form
                anchors { fill: parent; topMargin: header.height + 8; bottomMargin: submitRow.height + 8 }
                clip: true
                contentHeight: formColumn.height
                boundsBehavior: Flickable.StopAtBounds

                Row {
                    id: formColumn
                    width: form.width
                    spacing: 2 * Theme.gap

                    Column {
                        id: inputs
                        width: (formColumn.width - formColumn.spacing) * 0.55
                        spacing: 4

                        Repeater {
                            model: view.FieldRows

                            Column {
                                required property QtObject modelData
                                width: inputs.width
                                spacing: 2
                                Line { text: term(modelData.LabelTerm) }
                                TextField {
                                    objectName: "field_" + modelData.Key
                                    width: parent.width
                                    text: modelData.Text
                                    caret: modelData.Caret
                                    placeholder: modelData.PlaceholderTerm !== "" ? term(modelData.PlaceholderTerm) : ""
                                    invalid: modelData.ErrorTerm !== ""
                                    echoMode: modelData.ContentType === "password" ? TextInput.Password : TextInput.Normal
                                    inputMethodHints: modelData.ContentType === "number" ? Qt.ImhFormattedNumbersOnly
                                                    : modelData.ContentType === "email" ? Qt.ImhEmailCharactersOnly
                                                    : Qt.ImhNone
                                    onEdited: (text, caret) => modelData.Edit(text, caret)
                                    onFinished: modelData.EndEdit()
                                }
                                ErrorLine {
                                    objectName: "fieldError_" + modelData.Key
                                    visible: modelData.ErrorTerm !== ""
                                    text: modelData.ErrorTerm !== "" ? term(modelData.ErrorTerm) : ""
                                }
                            }
                        }

                        Line { text: term("Withdrawal.Amount") }
                        TextField {
                            objectName: "amountField"
                            width: parent.width
                            text: view.AmountText
                            placeholder: view.AmountPlaceholder
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            invalid: view.IsAmountErrorShown
                            onEdited: text => view.EditAmount(text)
                            onFinished: view.EndAmountEdit()
                        }
                        ErrorLine {
                            objectName: "amountError"
                            visible: view.IsAmountErrorShown
                            text: view.AmountError
                        }
                    }

                    Column {
                        width: formColumn.width - inputs.width - formColumn.spacing
                        spacing: 6

                        Line { objectName: "unitRateLine"; text: view.UnitRateLine }
                        Line { objectName: "crystalRateLine"; text: view.CrystalRateLine }
                        ButtonGroup {
                            objectName: "currencyButtons"
                            visible: view.IsCurrencySelectionShown
                            group: view.Currencies
                            namePrefix: "currency_"
                        }
                        Button {
                            objectName: "walletPageButton"
                            visible: view.AdditionalContent === "PayeerWithdrawalPrefabView" && view.IsPageShown
                            width: 320
                            height: 54
                            color: Theme.blue
                            icon: "globe"
                            text: term("Withdrawal.WalletPage")
                            onClicked: view.OpenPage()
                        }
                        Line { objectName: "feeLine"; text: view.FeeLine }
                        Row {
                            spacing: 10
                            Label { height: 44; text: term("Withdrawal.Total"); heavy: false }
                            Label { objectName: "totalText"; height: 44; text: view.TotalText }
                        }
                    }
                }
            }

            Column {
                id: submitRow
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: parent.width
                spacing: 4
                ErrorLine {
                    objectName: "commonError"
                    align: Qt.AlignHCenter
                    visible: view.CommonErrorTerm !== ""
                    text: view.CommonError
                }
                Item {
                    width: parent.width
                    height: 78
                    Button {
                        objectName: "submitButton"
                        anchors.centerIn: parent
                        width: 380
                        height: 78
                        enabled: view.IsSubmitInteractable
                        text: term("Withdrawal.Submit")
                        onClicked: view.ClickSubmit()
                    }
                    Spinner {
                        objectName: "submitLoading"
                        anchors { verticalCenter: parent.verticalCenter; left: parent.horizontalCenter; leftMargin: 200 }
                        size: 56
                        visible: view.IsSubmitLoadingShown
                    }
                }
            }
        }

        Column {
            objectName: "methodErrorPanel"
            anchors.centerIn: parent
            width: parent.width * 0.7
            spacing: Theme.gap
            visible: view.IsRequestPanelShown && view.IsMethodErrorShown
            Paragraph {
                objectName: "methodErrorText"
                width: parent.width
                align: Qt.AlignHCenter
                text: view.MethodErrorTerm !== "" ? term(view.MethodErrorTerm) : ""
            }
            Button {
                objectName: "methodErrorBackButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                color: Theme.blue
                text: term("Withdrawal.Back")
                onClicked: view.ClickMethodErrorBack()
            }
        }

        // The History tab.
        Item {
            objectName: "historyPanel"
            anchors.fill: parent
            visible: view.IsHistoryPanelShown && view.IsHistoryShown

            Row {
                id: totals
                spacing: 8
                Label { height: 40; text: term("Withdrawal.TotalWithdrawn"); heavy: false }
                Label { objectName: "historyTotal"; height: 40; text: view.HistoryTotalText }
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "crystal"; size: 34 }
            }

            Well {
                anchors { fill: parent; topMargin: totals.height + 10 }

                ScrollList {
                    objectName: "historyContainer"
                    anchors { fill: parent; margins: 8 }
                    spacing: 8
                    model: view.History

                    delegate: Card {
                        objectName: "historyRow" + index
                        width: ListView.view.width
                        height: cell.IsCommentShown ? 112 : 72

                        Row {
                            id: rowLine
                            x: 12
                            y: 10
                            spacing: 14
                            Icon { id: rowIcon; visible: cell.IsIconShown; name: cell.Icon; size: 50 }
                            Column {
                                width: 300
                                Label { width: parent.width; height: 30; align: Qt.AlignLeft; text: term(cell.NameTerm) }
                                Label {
                                    width: parent.width
                                    height: 24
                                    align: Qt.AlignLeft
                                    size: Theme.smallSize
                                    heavy: false
                                    text: cell.Date
                                }
                            }
                            Label { objectName: "money"; width: 170; height: 52; text: cell.CurrencyAmount }
                            Row {
                                width: 150
                                spacing: 6
                                Label { height: 52; text: cell.CrystalAmount }
                                Icon { anchors.verticalCenter: parent.verticalCenter; name: "crystal"; size: 30 }
                            }
                            // On a dark chip, where every status colour reads on whatever the row's colour is.
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 180
                                height: 44
                                radius: 22
                                color: Theme.glass
                                border { color: Theme.ink; width: Theme.outline }

                                Label {
                                    objectName: "status"
                                    anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                                    color: cell.StatusColor
                                    text: term(cell.StatusTerm)
                                }
                            }
                        }
                        Label {
                            objectName: "comment"
                            visible: cell.IsCommentShown
                            // Under the name and date, clear of the date.
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
                            anchors.leftMargin: rowLine.x + rowIcon.width + rowLine.spacing
                            height: 26
                            align: Qt.AlignLeft
                            size: Theme.smallSize
                            heavy: false
                            text: term("Withdrawal.Comment", {COMMENT: cell.Comment})
                        }
                    }
                }

                Paragraph {
                    objectName: "emptyHistoryPanel"
                    anchors.centerIn: parent
                    width: parent.width * 0.8
                    align: Qt.AlignHCenter
                    visible: view.IsEmptyHistoryShown
                    text: term("Withdrawal.EmptyHistory")
                }
            }
        }
    }
}
