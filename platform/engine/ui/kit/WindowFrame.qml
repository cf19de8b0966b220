import QtQuick
import Zovu.Ui

// A modal window: dims the screen, pops in, and has a title and a close button. The children fill its body.
Item {
    id: frame

    property alias title: titleLabel.text
    property alias icon: titleIcon.name
    property alias accent: banner.color
    property alias color: panel.color
    property alias closable: closeButton.visible
    // The size of the area that the children get. A window too large for the screen is scaled down.
    property real bodyWidth: 640
    property real bodyHeight: 360
    // Off for a view that animates `dimmer` and `box` itself.
    property bool popsIn: true
    // Escape closes the topmost window as its close button would; a window without one keeps it.
    property bool closesOnEscape: closable
    readonly property alias dimmer: dimmer
    readonly property alias box: box
    default property alias content: body.data

    signal closeClicked()

    anchors.fill: parent
    Component.onCompleted: ui.AddWindow(frame)

    Dimmer { id: dimmer }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 18 * scale }
        width: frame.bodyWidth + 2 * Theme.margin + 6
        height: frame.bodyHeight + 2 * Theme.margin + 48
        scale: Math.min(1, (frame.width - 48) / width, (frame.height - 56) / height)

        Item {
            id: box
            width: parent.width
            height: parent.height

            Panel {
                id: panel
                anchors.fill: parent

                Item {
                    id: body
                    anchors { fill: parent; margins: Theme.margin; topMargin: Theme.margin + 32 }
                }
            }

            Slab {
                id: banner
                objectName: "windowTitle"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: Math.max(300, titleRow.width + 72)
                height: 80
                radius: 26
                color: Theme.orange
                glossy: true

                Row {
                    id: titleRow
                    anchors.centerIn: parent
                    spacing: 10

                    Icon {
                        id: titleIcon
                        anchors.verticalCenter: parent.verticalCenter
                        visible: name !== ""
                        size: 52
                    }

                    Label {
                        id: titleLabel
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, box.width - 200 - (titleIcon.name ? 62 : 0))
                        size: Theme.titleSize
                    }
                }
            }

            IconButton {
                id: closeButton
                objectName: "closeButton"
                x: parent.width - width + 14
                y: -20
                size: 66
                iconSize: 36
                icon: "close"
                color: Theme.red
                onClicked: frame.closeClicked()
            }
        }
    }

    Loader {
        active: frame.popsIn
        sourceComponent: Item {
            PopIn { target: box }
        }
    }
}
