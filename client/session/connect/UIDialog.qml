import QtQuick
import Zovu.Ui

Dialog {
    title: view.Headline
    icon: "warning"
    text: view.Text
    onConfirmed: view.Close()
}
