import QtQuick
import Zovu.Ui

// The frame of a reward window: its view runs the pop-in and pop-out and places the body above a banner.
WindowFrame {
    id: frame

    popsIn: false
    accent: Theme.purple
    onCloseClicked: view.Close()

    Binding { target: frame.dimmer; property: "opacity"; value: view.BackgroundAlpha }
    Binding { target: frame.box; property: "opacity"; value: view.BodyOpacity }
    // The body scales evenly; the settings' scales are even.
    Binding { target: frame.box; property: "scale"; value: view.BodyScaleX }
    Binding { target: frame.box; property: "y"; value: -view.BodyY }

    Component.onCompleted: view.SetBodyHeight(box.height)
    Connections {
        target: frame.box
        function onHeightChanged() { view.SetBodyHeight(frame.box.height) }
    }
}
