pragma Singleton
import QtQuick

// Every colour and size of the interface. Sizes are layout units: the screen is at least 1280 by 720 of them.
QtObject {
    readonly property color ink: ui.InkColor
    readonly property color shade: "#b3170d3d"
    readonly property color glass: "#992a1a5e"
    readonly property color panel: "#6a63f2"
    readonly property color well: "#4239b8"
    readonly property color groove: "#2f2688"
    readonly property color paper: "#fff8ec"

    readonly property color green: "#5fd62e"
    readonly property color blue: "#2fb5ff"
    readonly property color yellow: "#ffcb21"
    readonly property color orange: "#ff8f1f"
    readonly property color red: "#ff4f5e"
    readonly property color pink: "#ff62bd"
    readonly property color purple: "#a95cff"
    readonly property color grey: "#a3a3c2"

    // The balance roulette's prize cells, in turn round the strip.
    readonly property color rouletteRed: "#ff5470"
    readonly property color rouletteOrange: "#ff9a2e"
    readonly property color rouletteYellow: "#f5c518"
    readonly property color rouletteGreen: "#4cc93a"
    readonly property color rouletteTeal: "#22c7b8"
    readonly property color rouletteBlue: "#3a9bff"
    readonly property color rouletteViolet: "#8b5cf6"
    readonly property color roulettePink: "#f05bc6"

    readonly property color text: "white"
    readonly property color softText: "#d5d2ff"
    readonly property color goldText: "#ffe14d"
    readonly property color goodText: "#8dff5c"
    readonly property color badText: "#ff8591"

    readonly property int hugeSize: 72
    readonly property int titleSize: 42
    readonly property int headingSize: 32
    readonly property int bodySize: 26
    readonly property int smallSize: 20

    readonly property int outline: 3
    readonly property int lip: 7
    readonly property int radius: 20
    readonly property int windowRadius: 36
    readonly property int gap: 14
    readonly property int margin: 24
    readonly property int controlHeight: 72

    readonly property int quick: 110
    readonly property int pop: 280

    function lighten(color: color, amount: real): color {
        return Qt.tint(color, Qt.rgba(1, 1, 0.9, amount))
    }

    function deepen(color: color, amount: real): color {
        // Yellow turns towards orange on the way, since it would otherwise look olive.
        const hue = color.hsvHue > 0.07 && color.hsvHue < 0.2 ? color.hsvHue - amount * 0.11 : color.hsvHue
        const saturation = Math.min(1, color.hsvSaturation + amount * 0.35)
        return Qt.hsva(Math.max(0, hue), saturation, color.hsvValue * (1 - amount * 0.62), color.a)
    }
}
