import QtQuick
import Zovu.Rewards
import Zovu.Ui
import ".."

RewardWindowFrame {
    title: term("AdLimited.Title")
    icon: "clock"
    bodyWidth: 820
    // As tall as the games panel needs, the description taking one line or two.
    bodyHeight: view.IsDescriptionWithGamesShown ? withGamesPanel.height + 2 * Theme.gap + Theme.controlHeight : 330

    Well {
        id: descriptionPanel
        objectName: "descriptionPanel"
        visible: view.IsDescriptionShown
        width: parent.width
        height: 220

        Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 110 }
        Paragraph {
            anchors { fill: parent; margins: Theme.margin; leftMargin: 180 }
            align: Qt.AlignLeft
            text: term("AdLimited.Description")
        }
    }

    Column {
        id: withGamesPanel
        objectName: "descriptionWithGamesPanel"
        visible: view.IsDescriptionWithGamesShown
        width: parent.width
        spacing: Theme.gap

        Paragraph { width: parent.width; text: term("AdLimited.DescriptionWithGames") }

        Well {
            width: parent.width
            height: 264

            ScrollArea {
                id: games
                objectName: "gameItemsContainer"
                anchors { fill: parent; margins: 12 }
                horizontal: true

                Row {
                    height: parent.height
                    spacing: Theme.gap

                    Repeater {
                        model: view.GameItems

                        Card {
                            id: item
                            required property var modelData
                            required property int index
                            objectName: "gameItem" + index
                            width: 200
                            // Above the scroll mark, which would hide the cards' lower edge.
                            height: games.height - 10

                            Column {
                                anchors { fill: parent; margins: 10 }
                                spacing: 6

                                Item {
                                    width: parent.width
                                    height: 100
                                    GameIcon {
                                        objectName: "gameIcon"
                                        anchors.fill: parent
                                        visible: item.modelData.HasIcon
                                        image: item.modelData.Icon
                                    }
                                    Icon {
                                        objectName: "defaultIcon"
                                        anchors.centerIn: parent
                                        visible: !item.modelData.HasIcon
                                        name: "game"
                                        size: 96
                                    }
                                }
                                Label {
                                    width: parent.width
                                    size: Theme.bodySize
                                    text: item.modelData.Name
                                }
                                Button {
                                    objectName: "installButton" + item.index
                                    width: parent.width
                                    text: term("AdLimited.Install")
                                    onClicked: item.modelData.Install()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Button {
        objectName: "okButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        text: term("AdLimited.Ok")
        onClicked: view.Close()
    }
}
