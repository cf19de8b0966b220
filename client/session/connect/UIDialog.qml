import QtQuick
import Zovu.Ui

Dialog {
    title: view.Headline
    icon: view.Icon
    text: view.Text
    onConfirmed: view.Close()
}
