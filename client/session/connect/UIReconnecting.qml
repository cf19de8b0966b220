import QtQuick

WaitingWindow {
    title: term("Connect.Reconnecting")
    text: term("Connect.Returning")
    onCancelled: view.OnDisconnectClicked()
}
