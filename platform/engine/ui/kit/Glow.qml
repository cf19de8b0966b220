import QtQuick
import Zovu.Ui

// Turning rays of light to put behind a prize.
Spinner {
    name: "rays"
    flat: true
    size: 360
    period: 12000
}
