import QtQuick
import Zovu.Ui

// Running text. Give it a width.
Label {
    size: Theme.bodySize
    heavy: false
    outlined: false
    wrap: true
}
