import QtQuick
import Zovu.Ui

WindowFrame {
    readonly property real columnWidth: 520

    title: term("Network.Title")
    icon: "gauge"
    bodyWidth: 2 * columnWidth + Theme.gap
    bodyHeight: switches.height + status.height + buttons.height + 2 * Theme.gap
    onCloseClicked: view.Close()

    Section {
        id: switches
        width: columnWidth
        title: term("Network.Switches")

        FormRow {
            text: term("Network.Fallback")
            Toggle { objectName: "fallbackToggle"; checked: view.UsesFallback; onToggled: on => view.OnFallbackToggled(on) }
        }

        FormRow {
            text: term("Network.ProxySupport")
            Toggle { objectName: "proxyToggle"; checked: view.UsesProxy; onToggled: on => view.OnProxyToggled(on) }
        }

        FormRow {
            text: term("Network.WebSocket")

            Toggle {
                objectName: "webSocketToggle"
                checked: view.UsesWebSocket
                onToggled: on => view.OnWebSocketToggled(on)
            }
        }

        FormRow {
            text: term("Network.DebugLogging")

            Toggle {
                objectName: "debugToggle"
                checked: view.UsesDebugLogging
                onToggled: on => view.OnDebugLoggingToggled(on)
            }
        }
    }

    Section {
        anchors.right: parent.right
        width: columnWidth
        height: switches.height
        title: term("Network.Route")

        FormRow {
            objectName: "timeoutRow"
            height: 82
            text: term("Network.Timeout", {SECONDS: view.Timeout.toFixed(1)})

            Slider {
                objectName: "timeoutSlider"
                from: 1
                to: 30
                value: view.Timeout
                onMoved: seconds => view.OnTimeoutChanged(seconds)
            }
        }

        FormRow {
            height: 82
            text: term("Connect.Region")

            Dropdown {
                objectName: "regionDropdown"
                options: view.RegionOptions
                currentIndex: view.RegionIndex
                onPicked: index => view.OnRegionChanged(index)
            }
        }

        FormRow {
            height: 82
            text: term("Network.Proxy")

            TextField {
                objectName: "proxyField"
                enabled: view.UsesProxy
                text: view.Proxy
                onEdited: text => view.OnProxyChanged(text)
            }
        }
    }

    Well {
        id: status
        anchors { top: switches.bottom; topMargin: Theme.gap }
        width: parent.width
        height: 64

        Spinner { visible: view.IsTesting; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 44 }

        Label {
            objectName: "statusText"
            anchors { fill: parent; leftMargin: 68; rightMargin: 68 }
            text: view.Status
            size: Theme.bodySize
            outlined: false
        }
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "resetButton"
            width: 340
            color: Theme.blue
            icon: "refresh"
            text: term("Network.Reset")
            onClicked: view.OnResetClicked()
        }

        Button {
            objectName: "testButton"
            enabled: !view.IsTesting
            width: 400
            icon: "signal"
            text: term("Network.Test")
            onClicked: view.OnTestClicked()
        }
    }
}
