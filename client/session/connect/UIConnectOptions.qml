import QtQuick
import Zovu.Ui

WindowFrame {
    title: term("Connect.Options")
    icon: "signal"
    bodyWidth: 880
    bodyHeight: section.height + Theme.margin + buttons.height
    onCloseClicked: view.Close()

    Section {
        id: section
        width: parent.width
        title: term("Connect.OptionsHint")

        FormRow {
            visible: view.HasRegionChoice
            height: 76
            icon: "globe"
            text: term("Connect.Region")

            Dropdown {
                objectName: "regionDropdown"
                width: 590
                options: view.RegionOptions
                currentIndex: view.RegionIndex
                onPicked: index => view.SetRegionIndex(index)
            }
        }

        FormRow {
            height: 76
            icon: "star"
            text: term("Connect.Version")

            Dropdown {
                objectName: "versionDropdown"
                width: 590 - Theme.gap - help.width
                options: view.AppVersionOptions
                currentIndex: view.AppVersionIndex
                onPicked: index => view.SetAppVersionIndex(index)
            }

            IconButton {
                id: help
                objectName: "helpButton"
                size: 58
                icon: "help"
                onClicked: view.OnAppVersionHelpButtonClicked()
            }
        }
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "advancedButton"
            width: 340
            color: Theme.purple
            icon: "gauge"
            text: term("Connect.Advanced")
            onClicked: view.OpenConnectionSettings()
        }

        Button { objectName: "doneButton"; width: 300; text: term("Settings.Done"); onClicked: view.Close() }
    }
}
