import QtQuick
import Zovu.Ui

WorldColumn {
    Label { objectName: "point"; text: "+1"; size: Theme.bodySize; color: Theme.goldText }
}
