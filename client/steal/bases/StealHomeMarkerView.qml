import QtQuick
import Zovu.Ui

WorldColumn {
    Icon { name: "home"; size: 64 }
    Label { text: term("Steal.YourBase"); size: Theme.bodySize; color: Theme.goldText }
}
