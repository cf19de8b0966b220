import QtQuick
import Zovu.Ui

Section {
    title: term("Settings.Sound")

    FormRow {
        icon: "music"
        text: term("Settings.Music")

        Slider {
            objectName: "musicSlider"
            width: 230
            color: Theme.pink
            from: view.MinVolume
            value: view.MusicVolume
            onMoved: value => view.SetMusicVolume(value)
        }
    }

    FormRow {
        icon: "sound"
        text: term("Settings.Effects")

        Slider {
            objectName: "sfxSlider"
            width: 230
            color: Theme.blue
            from: view.MinVolume
            value: view.SFXVolume
            onMoved: value => view.SetSFXVolume(value)
        }
    }
}
