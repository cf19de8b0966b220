import QtQuick
import Zovu.Ui

Section {
    title: term("Settings.Camera")

    FormRow {
        icon: "eye"
        text: term("Settings.Sensitivity")

        Slider {
            objectName: "sensitivitySlider"
            width: 230
            from: view.MinSensitivity
            to: view.MaxSensitivity
            value: view.Sensitivity
            onMoved: value => view.SetSensitivity(value)
        }
    }

    FormRow {
        icon: "flip-x"
        text: term("Settings.InvertX")

        Toggle { objectName: "invertXToggle"; checked: view.InvertX; onToggled: on => view.SetInvertX(on) }
    }

    FormRow {
        icon: "flip-y"
        text: term("Settings.InvertY")

        Toggle { objectName: "invertYToggle"; checked: view.InvertY; onToggled: on => view.SetInvertY(on) }
    }
}
