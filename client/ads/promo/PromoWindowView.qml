import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("NoAds.Title")
    icon: "ad"
    accent: Theme.yellow
    bodyWidth: 720
    bodyHeight: 360
    onCloseClicked: view.Close()

    Well {
        id: pitch
        width: parent.width
        height: 250
        clip: true

        Glow { anchors.centerIn: badge; size: 220; opacity: 0.35 }
        Icon { id: badge; x: 46; anchors.verticalCenter: parent.verticalCenter; name: "ad"; size: 132 }

        Paragraph {
            objectName: "pitch"
            anchors { fill: parent; margins: Theme.margin; leftMargin: 226 }
            align: Qt.AlignLeft
            text: term("NoAds.Pitch")
        }
    }

    Button {
        objectName: "buyButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 380
        height: 78
        color: Theme.green
        enabled: view.CanBuy
        text: view.IsPurchased ? term("NoAds.Owned")
                               : view.Price !== "" ? term("NoAds.Buy", {PRICE: view.Price}) : term("NoAds.Unavailable")
        onClicked: view.RequestBuy()
    }
}
