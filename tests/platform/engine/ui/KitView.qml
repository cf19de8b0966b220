import QtQuick
import Zovu.Ui

Rectangle {
    anchors.fill: parent
    color: "#8fd8ff"

    TouchArea {
        objectName: "lookArea"
        anchors { fill: parent; leftMargin: 900 }
        onDragged: dx => view.OnLooked(dx)
    }

    Joystick { objectName: "stick"; anchors.bottom: parent.bottom; width: 340; height: 320 }

    Column {
        x: 40; y: 20
        spacing: Theme.gap

        Pill { icon: "coin"; text: 1250 }
        Label { objectName: "message"; width: 280; text: view.Message }
        Label { objectName: "name"; width: 280; text: view.Name }
        Button {
            objectName: "buyButton"
            text: term("Common.Continue"); icon: "gem"; enabled: view.CanBuy
            onClicked: view.OnBuyClicked()
        }
        Row {
            spacing: Theme.gap
            IconButton { icon: "settings"; Badge { x: 48; y: -10; text: 3 } }
            Spinner { objectName: "spinner" }
            RadialFill { width: 72; height: 72; thickness: 12; value: view.Level; color: Theme.pink }
        }
    }

    Panel {
        x: 360; y: 20; width: 520; height: 680

        Column {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            TextField {
                objectName: "nameField"
                width: parent.width; text: view.Name; placeholder: term("Common.Menu")
                onEdited: text => view.OnNameEdited(text)
            }
            Dropdown {
                objectName: "dropdown"
                width: parent.width; options: ["eu", term("Common.Back"), "ru"]; currentIndex: view.Choice
                onPicked: index => view.SetChoice(index)
            }
            FormRow {
                icon: "music"; text: term("Common.Skip")
                Toggle { objectName: "toggle"; checked: view.Switched; onToggled: on => view.SetSwitched(on) }
            }
            Slider { objectName: "slider"; width: 440; value: view.Level; onMoved: value => view.SetLevel(value) }
            ProgressBar { width: parent.width; value: view.Level; text: "5 / 10" }
            ScrollList {
                objectName: "cards"
                width: parent.width; height: 150
                orientation: ListView.Horizontal
                model: view.Cards
                delegate: Card {
                    objectName: "card" + index
                    width: 120; height: 140; selected: cell.Selected
                    onClicked: view.OnCardClicked(index)

                    Icon { anchors.centerIn: parent; name: cell.Icon; size: 64 }
                    Label { anchors.bottom: parent.bottom; width: parent.width; text: cell.Title; size: 20 }
                }
            }
            ScrollArea {
                objectName: "area"
                width: 400; height: 80; horizontal: true

                Row {
                    Repeater { model: view.Cards; Well { objectName: "section" + index; width: 100; height: 70 } }
                }
            }
        }
    }

    WindowFrame {
        objectName: "kitWindow"
        visible: view.WindowOpen
        title: term("Common.Menu")
        onCloseClicked: view.SetWindowOpen(false)
    }

    Dialog {
        visible: view.DialogOpen
        title: term("Common.Menu"); text: view.Message; cancelText: term("Common.Cancel")
        onCancelled: view.SetDialogOpen(false)
    }
}
