import QtQuick
import Zovu.Assets
import Zovu.Ui

// A level's picture, name and best time, with the buttons that start it.
Slab {
    id: card

    required property var level

    signal continuePressed()
    signal newGamePressed()

    objectName: level.SceneName
    color: level.Color

    Rectangle {
        id: frame
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: buttons.top; margins: 8 }
        radius: Theme.radius - 8
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lighten(card.color, 0.75) }
            GradientStop { position: 1; color: Theme.lighten(card.color, 0.3) }
        }

        AddressableImage {
            id: picture
            anchors.fill: parent
            source: card.level.PreviewImage
            radius: frame.radius
        }

        // With a picture behind it, the emblem retires to a corner.
        Icon {
            name: card.level.Emblem
            size: picture.loaded ? 52 : frame.height - title.height - 8
            x: picture.loaded ? -4 : (frame.width - size) / 2
            y: picture.loaded ? -4 : 8
        }

        Label {
            id: title
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 2 }
            height: 34
            size: Theme.bodySize
            text: card.level.LevelName
        }

        Pill {
            objectName: "record"
            anchors { top: parent.top; right: parent.right; margins: 4 }
            visible: card.level.Record !== ""
            height: 30
            icon: "trophy"
            text: card.level.Record
            textColor: Theme.goldText
        }
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 6 }
        height: 58
        spacing: 6

        Button {
            objectName: "continueButton"
            visible: card.level.CanContinue
            width: buttons.width - buttons.height - buttons.spacing
            height: buttons.height
            padding: 10
            text: term("Levels.Continue")
            onClicked: card.continuePressed()
        }

        Button {
            objectName: "newGameButton"
            width: card.level.CanContinue ? height : buttons.width
            height: buttons.height
            color: card.level.CanContinue ? Theme.blue : Theme.green
            icon: card.level.CanContinue ? "refresh" : ""
            text: card.level.CanContinue ? "" : term("Levels.NewGame")
            onClicked: card.newGamePressed()
        }
    }
}
