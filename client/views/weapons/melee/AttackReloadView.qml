import QtQuick
import Zovu.Ui

ReloadRing {
    value: view.Fill
}
