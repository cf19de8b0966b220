import QtQuick
import Zovu.Ui

WorldColumn {
    objectName: "tag"

    Label { text: "Banana" }
    Label { text: "$25" }
}
