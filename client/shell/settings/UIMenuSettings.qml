import QtQuick
import Zovu.Ui

WindowFrame {
    readonly property real columnWidth: 510

    title: term("Settings.Title")
    icon: "settings"
    bodyWidth: grid.width
    bodyHeight: grid.height + Theme.gap + rewards.height + Theme.margin + buttons.height
    onCloseClicked: view.Close()

    Grid {
        id: grid
        columns: 2
        spacing: Theme.gap

        SoundSection { id: sound; width: columnWidth }

        Section {
            width: columnWidth
            height: sound.height
            title: term("Settings.Account")

            FormRow {
                height: 2 * implicitHeight
                icon: "cloud"
                text: term(!view.IsSignedIn ? "Settings.SignedOut"
                           : view.IsCloudFull ? "Settings.CloudFull" : "Settings.SignedIn")

                Button {
                    objectName: "signInButton"
                    visible: !view.IsSignedIn
                    enabled: !view.IsAuthenticating
                    width: 190
                    text: term("Settings.SignIn")
                    onClicked: view.SignIn()
                }

                Icon { visible: view.IsSignedIn; name: view.IsCloudFull ? "warning" : "done"; size: 60 }
            }
        }

        CameraSection { width: columnWidth }

        InterfaceSection {
            width: columnWidth

            FormRow {
                icon: "gauge"
                text: term("Settings.ShowFps")

                Toggle { objectName: "fpsToggle"; checked: view.ShowFPS; onToggled: on => view.SetShowFPS(on) }
            }

            FormRow {
                icon: "globe"
                text: term("Settings.Language")

                Button {
                    objectName: "languageButton"
                    width: 220
                    height: 58
                    color: Theme.blue
                    icon: view.LanguageFlag
                    iconSize: 42
                    text: view.LanguageName
                    onClicked: view.ChooseLanguage()
                }
            }
        }
    }

    RewardsSection {
        id: rewards
        anchors { top: grid.bottom; topMargin: Theme.gap }
        width: grid.width
        section: view.Rewards
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "supportButton"
            width: 300
            color: Theme.purple
            icon: "help"
            text: term("Settings.Support")
            onClicked: view.OpenSupport()
        }

        Button {
            objectName: "doneButton"
            width: 300
            text: term("Settings.Done")
            onClicked: view.Close()
        }
    }
}
