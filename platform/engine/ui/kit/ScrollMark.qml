import QtQuick
import Zovu.Ui

// Shows how far a list or grid is scrolled, when there is more than fits.
Rectangle {
    required property Flickable list
    property bool horizontal: false
    readonly property real share: horizontal ? list.visibleArea.widthRatio : list.visibleArea.heightRatio

    parent: list
    visible: share > 0 && share < 0.999
    x: horizontal ? list.visibleArea.xPosition * list.width : list.width - width
    y: horizontal ? list.height - height : list.visibleArea.yPosition * list.height
    width: horizontal ? share * list.width : 6
    height: horizontal ? 6 : share * list.height
    radius: 3
    color: "#80ffffff"
}
