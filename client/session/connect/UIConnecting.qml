import QtQuick

WaitingWindow {
    title: term("Connect.Connecting")
    text: term("Connect.Searching")
    onCancelled: view.OnDisconnectClicked()
}
