import QtQuick
import Zovu.Ui

// Shows `options[currentIndex]` and asks for the option that is picked; the view decides. The list's entries are
// named "option0", "option1" and so on.
Pressable {
    id: dropdown

    // Strings or terms.
    property var options: []
    property int currentIndex: 0
    // The options before this one are greyed out.
    property int firstEnabledIndex: 0
    property bool open: false

    signal picked(int index)

    implicitWidth: 360
    implicitHeight: 62
    onClicked: open = true
    onVisibleChanged: open = false

    Slab {
        anchors.fill: parent
        radius: 16
        lip: 5
        color: dropdown.enabled ? Theme.paper : Theme.softText

        Label {
            anchors { fill: parent; leftMargin: 16; rightMargin: 56 }
            text: dropdown.options[dropdown.currentIndex] ?? ""
            align: Qt.AlignLeft
            size: Theme.bodySize
            outlined: false
            color: Theme.ink
        }

        Icon {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            name: "next"
            size: 30
            rotation: dropdown.open ? -90 : 90
        }
    }

    Loader {
        parent: ui.TopLayer
        anchors.fill: parent
        active: dropdown.open

        sourceComponent: Dimmer {
            color: "transparent"
            onTapped: dropdown.open = false

            Rectangle {
                readonly property point corner: dropdown.mapToItem(ui.TopLayer, 0, dropdown.height + 4)

                x: corner.x
                y: Math.min(corner.y, parent.height - height - Theme.gap)
                width: dropdown.width
                height: Math.min(dropdown.options.length, 5.5) * 54 + 16
                radius: 16
                color: Theme.paper
                border { color: Theme.ink; width: Theme.outline }

                ScrollList {
                    anchors { fill: parent; margins: 8 }
                    spacing: 0
                    model: dropdown.options.length

                    delegate: Pressable {
                        objectName: "option" + index
                        width: ListView.view.width
                        height: 54
                        enabled: index >= dropdown.firstEnabledIndex
                        opacity: enabled ? 1 : 0.35
                        onClicked: {
                            dropdown.picked(index)
                            dropdown.open = false
                        }

                        Rectangle {
                            visible: index === dropdown.currentIndex
                            anchors.fill: parent
                            radius: 10
                            color: Theme.yellow
                        }

                        Label {
                            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                            text: dropdown.options[index] ?? ""
                            align: Qt.AlignLeft
                            size: Theme.bodySize
                            outlined: false
                            color: Theme.ink
                        }
                    }
                }
            }
        }
    }
}
