import QtQuick
import Zovu.Ui

// The lines of a world view, stacked above its anchor point and centred on it.
Grid {
    x: -width / 2
    y: -height
    columns: 1
    horizontalItemAlignment: Grid.AlignHCenter
}
