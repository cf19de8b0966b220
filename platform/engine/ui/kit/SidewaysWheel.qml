import QtQuick

// The mouse wheel turns up and down: a list that scrolls only sideways takes that as left and right.
WheelHandler {
    required property Flickable list
    // Layout units for each notch of the wheel.
    property real notch: 160

    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const turned = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
        const end = Math.max(list.originX, list.originX + list.contentWidth - list.width)
        list.contentX = Math.max(list.originX, Math.min(list.contentX - turned / 120 * notch, end))
    }
}
