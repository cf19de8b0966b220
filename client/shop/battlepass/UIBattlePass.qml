import QtQuick
import Zovu.Render
import Zovu.Skins
import Zovu.Ui

WindowFrame {
    id: frame

    readonly property int cardWidth: 132
    readonly property int cardGap: 10
    readonly property int rowLabelWidth: 120

    title: view.SeasonName
    icon: "pass"
    bodyWidth: 1040
    bodyHeight: 520
    onCloseClicked: view.Close()

    // Brings the level that the window was opened at to the middle of the rows.
    readonly property int focusLevel: view.FocusLevel
    onFocusLevelChanged: showFocusLevel()
    Component.onCompleted: showFocusLevel()
    function showFocusLevel() {
        if (focusLevel < 1) return
        ui.SettleLayout(rows.contentItem)
        const x = (focusLevel - 1) * (cardWidth + cardGap) - (rows.width - cardWidth) / 2
        rows.contentX = Math.max(0, Math.min(x, rows.contentWidth - rows.width))
    }

    // The header: the level's experience, the next level and the season's countdown.
    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64

        Label {
            objectName: "passCurrentLevelXP"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 180
            text: view.CurrentLevelXPText
            size: Theme.bodySize
        }
        ProgressBar {
            anchors { left: parent.left; leftMargin: 190; verticalCenter: parent.verticalCenter }
            width: 300
            fillColor: Theme.orange
            value: view.LevelXP > 0 ? view.CurrentLevelXP / view.LevelXP : 0
        }
        Rectangle {
            anchors { left: parent.left; leftMargin: 504; verticalCenter: parent.verticalCenter }
            width: 64
            height: 48
            radius: 12
            color: Theme.purple

            Label {
                objectName: "passNextLevel"
                anchors.fill: parent
                text: view.NextLevelText
                size: Theme.bodySize
            }
        }
        Label {
            objectName: "passEndSeason"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 300
            text: view.EndSeasonText
            size: Theme.smallSize
        }
    }

    Column {
        id: labels
        anchors { left: parent.left; top: header.bottom; topMargin: 12 }
        width: frame.rowLabelWidth
        spacing: 12

        Item { width: 1; height: 40 }
        // Clear of the cards, in the longer words of either language.
        Label { width: parent.width - 12; height: 160; text: term("BattlePass.Free"); size: Theme.bodySize }
        Label { width: parent.width - 12; height: 160; text: term("BattlePass.Premium"); size: Theme.bodySize; color: Theme.goldText }
    }

    ScrollArea {
        id: rows
        horizontal: true
        anchors { left: labels.right; right: parent.right; top: header.bottom; topMargin: 12 }
        height: 40 + 160 * 2 + 24

        Column {
            spacing: 12

            // The level marks, with the bar over all levels under them.
            Item {
                width: marks.width
                height: 40

                ProgressBar {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                              leftMargin: frame.cardWidth / 2; rightMargin: frame.cardWidth / 2 }
                    height: 16
                    fillColor: Theme.orange
                    value: view.LevelCount > 1 ? (view.Progress - 1) / (view.LevelCount - 1) : 0
                }
                Row {
                    id: marks
                    spacing: frame.cardGap

                    Repeater {
                        model: view.LevelMarks

                        Item {
                            width: frame.cardWidth
                            height: 40

                            Rectangle {
                                objectName: "passLevel" + cell.Level
                                anchors.centerIn: parent
                                width: 40
                                height: 40
                                radius: 20
                                color: cell.Color
                                border { color: Theme.ink; width: Theme.outline }

                                Label { anchors.fill: parent; text: cell.Level; size: Theme.smallSize }
                            }
                        }
                    }
                }
            }

            Row {
                spacing: frame.cardGap
                Repeater {
                    id: freeCards
                    model: view.FreeCards
                    delegate: card
                }
            }
            Row {
                spacing: frame.cardGap
                Repeater {
                    id: premiumCards
                    model: view.PremiumCards
                    delegate: card
                }
            }
        }
    }

    Component {
        id: card

        Rectangle {
            objectName: "passCard-" + cell.ID
            width: frame.cardWidth
            height: 160
            radius: 18
            color: cell.Background
            border { color: Theme.ink; width: Theme.outline }

            Item {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                height: 78

                Icon { anchors.centerIn: parent; visible: !!cell.Icon; name: cell.Icon || ""; size: 58 }
                // An emoji sits in a speech bubble.
                Rectangle {
                    visible: cell.IsEmoji
                    anchors.centerIn: parent
                    width: 82
                    height: 74
                    radius: 26
                    color: "#ffffff"
                }
                ModelImage { anchors.fill: parent; visible: !!cell.Model; model: cell.Model; turn: 0 }
                Loader {
                    anchors.fill: parent
                    active: !!cell.Animation
                    sourceComponent: CharacterImage { animation: cell.Animation }
                }
            }

            Label {
                visible: cell.Value > 0
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 84 }
                height: 28
                text: cell.Value
                size: Theme.bodySize
                color: cell.ValueColor
            }

            Button {
                objectName: "passClaim-" + cell.ID
                visible: cell.CanClaim
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                width: parent.width - 16
                height: 40
                textSize: Theme.smallSize
                text: term("BattlePass.Claim")
                onClicked: view.Claim(cell.ID)
            }

            // Got elsewhere, such as in the shop: the card still says what it is.
            Badge {
                objectName: "passOwned-" + cell.ID
                visible: cell.IsOwned
                anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
                width: Math.min(implicitWidth, parent.width - 58)
                height: 32
                color: Theme.green
                text: term("BattlePass.Owned")
            }

            Icon {
                objectName: "passReceived-" + cell.ID
                visible: cell.IsReceived
                anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                name: "done"
                size: 40
            }
        }
    }

    // Sends a claimed card's coins or gems flying, once a claim.
    readonly property int flyOuts: view.FlyOutCount
    onFlyOutsChanged: {
        const rowsOf = [freeCards, premiumCards]
        for (const row of rowsOf) {
            for (let i = 0; i < row.count; ++i) {
                const item = row.itemAt(i)
                if (item && item.objectName === "passCard-" + view.FlyOutCard) {
                    const point = item.mapToItem(null, item.width / 2, item.height / 2)
                    view.FlyFrom(point.x, point.y)
                    return
                }
            }
        }
    }

    Button {
        objectName: "passBuyPremium"
        visible: view.ShowsBuyPremium
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        height: 64
        color: Theme.purple
        icon: "pass"
        text: term("BattlePass.BuyPremium")
        textSize: Theme.bodySize
        onClicked: view.OnPremiumBuy()
    }
}
