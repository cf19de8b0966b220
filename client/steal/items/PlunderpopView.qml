import QtQuick
import Zovu.Ui

ItemTag {
    item: view
    fact: view.EarningSec ? term("Steal.EarningSec", {VALUE: view.EarningSec}) : ""
}
