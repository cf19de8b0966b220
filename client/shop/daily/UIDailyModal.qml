import QtQuick
import Zovu.Render
import Zovu.Skins
import Zovu.Ui
import "../../ads"

WindowFrame {
    id: frame

    title: term("Daily.Title")
    icon: "calendar"
    bodyWidth: 7 * 128 + 6 * 8
    bodyHeight: 400
    onCloseClicked: view.Close()

    Row {
        id: days
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        spacing: 8

        Repeater {
            id: cells
            model: view.Days

            Rectangle {
                objectName: "dailyDay" + (index + 1)
                width: 128
                height: 200
                radius: 18
                color: cell.Background
                border.width: cell.IsToday ? 5 : 0
                border.color: Theme.goldText

                Rectangle {
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 40
                    radius: 18
                    color: cell.DayBackground

                    Label {
                        anchors.fill: parent
                        text: term("Daily.Day", {DAY_NUMBER: cell.DayNumber})
                        size: Theme.smallSize
                        color: cell.DayColor
                    }
                }

                Item {
                    id: picture
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 46; margins: 10 }
                    height: 104

                    Icon { anchors.centerIn: parent; visible: !!cell.Icon; name: cell.Icon || ""; size: 80 }
                    ModelImage { anchors.fill: parent; visible: !!cell.Model; model: cell.Model; turn: 0 }
                    Loader {
                        anchors.fill: parent
                        active: !!cell.Animation
                        sourceComponent: CharacterImage { animation: cell.Animation }
                    }
                }

                Label {
                    visible: cell.Value > 0
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
                    height: 40
                    text: cell.Value
                    size: Theme.headingSize
                    color: cell.ValueColor
                }

                // Over a taken day.
                Rectangle {
                    objectName: "dailyTaken" + (index + 1)
                    visible: cell.IsReceived
                    anchors.fill: parent
                    radius: 18
                    color: "#80201a5a"

                    Icon { anchors.centerIn: parent; name: "done"; size: 64 }
                }
            }
        }
    }

    // Sends today's coins or gems flying from their cell, once a claim.
    readonly property int flyOuts: view.FlyOutCount
    onFlyOutsChanged: {
        const item = cells.itemAt(view.FlyOutDay)
        if (!item) return
        const point = item.mapToItem(null, item.width / 2, item.height / 2)
        view.FlyFrom(point.x, point.y)
    }

    Row {
        visible: view.ShowsClaimButtons
        anchors { horizontalCenter: parent.horizontalCenter; top: days.bottom; topMargin: 24 }
        spacing: Theme.gap

        Button {
            objectName: "dailyClaimButton"
            width: 280
            text: term("Daily.Claim")
            onClicked: view.ClaimReward()
        }
        AdButton {
            objectName: "dailyExtraButton"
            visible: view.ShowsExtraButton
            width: 320
            text: view.ExtraText
            onClicked: view.ClaimExtraReward()
        }
    }

    Pill {
        objectName: "dailyNextGift"
        visible: !view.ShowsClaimButtons
        anchors { horizontalCenter: parent.horizontalCenter; top: days.bottom; topMargin: 30 }
        height: 52
        icon: "clock"
        text: view.NextGiftText
    }

    Button {
        objectName: "dailyCollectAllButton"
        visible: !!view.OfferPrice
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 460
        height: 64
        color: Theme.purple
        text: term("Daily.CollectAll", {PRICE: view.OfferPrice})
        textSize: Theme.bodySize
        onClicked: view.BuyAll()
    }
}
