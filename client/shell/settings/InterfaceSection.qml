import QtQuick
import Zovu.Ui

Section {
    title: term("Settings.Interface")

    FormRow {
        icon: "name-tag"
        text: term("Settings.Nicknames")

        Toggle { objectName: "nicknamesToggle"; checked: view.ShowNicknames; onToggled: on => view.SetShowNicknames(on) }
    }
}
