import QtQuick
import Zovu.Ui

// Scrolls its one child, which must have a size of its own.
Flickable {
    id: area

    property bool horizontal: false

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal ? contentItem.childrenRect.width : width
    contentHeight: horizontal ? height : contentItem.childrenRect.height

    // Scrolls sideways until the element is at the left edge, or as near to it as the content allows.
    function scrollTo(element: Item) {
        ui.SettleLayout(contentItem)
        const x = Math.abs(element.mapToItem(contentItem, 0, 0).x)
        contentX = Math.max(0, Math.min(x, contentWidth - width))
    }

    ScrollMark { list: area; horizontal: area.horizontal }
    SidewaysWheel { list: area; enabled: area.horizontal }
}
