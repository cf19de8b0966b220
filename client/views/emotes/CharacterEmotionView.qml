import QtQuick
import Zovu.Render
import Zovu.Skins
import Zovu.Ui

Item {
    readonly property int columns: 4
    readonly property real cellWidth: 104

    anchors.fill: parent

    IconButton {
        id: toggle
        objectName: view.IsPanelVisible ? "closeButton" : "openButton"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap; rightMargin: 2 * Theme.gap + size }
        size: 64
        color: view.IsPanelVisible ? Theme.red : Theme.purple
        icon: view.IsPanelVisible ? "close" : "emote"
        onClicked: view.TogglePanel(!view.IsPanelVisible)

        // Within the button, which is painted first and would otherwise cover it once pressed.
        KeyHint {
            objectName: "keyHint"
            anchors { horizontalCenter: parent.left; verticalCenter: parent.bottom; verticalCenterOffset: -10 }
            text: "C"
        }
    }

    // The previews cost frames, so they exist only while they are seen.
    Loader {
        anchors { top: toggle.bottom; right: parent.right; margins: Theme.gap }
        active: view.IsPanelVisible

        sourceComponent: Panel {
            id: panel
            objectName: "emotePanel"
            width: lists.width + 2 * Theme.gap
            height: lists.height + 2 * Theme.gap + lip
            color: Theme.panel
            transformOrigin: Item.TopRight

            PopIn { target: panel }

            Column {
                id: lists
                x: Theme.gap
                y: Theme.gap
                width: columns * cellWidth

                Paragraph {
                    objectName: "emptyLabel"
                    visible: view.IsEmpty
                    width: parent.width
                    text: term("Emotes.Empty")
                }

                EmoteGrid {
                    model: view.Animations
                    cellHeight: 132

                    delegate: Card {
                        objectName: "animation" + cell.Name
                        width: cellWidth - 6
                        height: 126
                        onClicked: view.OnAnimationSelected(cell.Name)

                        CharacterImage { anchors.fill: parent; animation: cell.Name }
                    }
                }

                EmoteGrid {
                    model: view.Emojis

                    delegate: Card {
                        objectName: "emoji" + cell.Name
                        width: cellWidth - 6
                        height: width
                        color: Theme.purple
                        onClicked: view.OnEmojiSelected(cell.Name)

                        ModelImage { anchors { fill: parent; margins: 10 } model: cell.Model; turn: 0 }
                    }
                }
            }
        }
    }

    // A second row peeps out when there are more than fit.
    component EmoteGrid: ScrollGrid {
        width: parent.width
        height: Math.min(Math.ceil(count / columns), 1.4) * cellHeight
    }
}
