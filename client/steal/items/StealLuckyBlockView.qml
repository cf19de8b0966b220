import QtQuick
import Zovu.Ui

ItemTag {
    item: view
    fact: view.Timer
    factColor: view.IsReady ? Theme.goodText : Theme.goldText
}
