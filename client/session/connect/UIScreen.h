#pragma once

#include <memory>

#include "platform/engine/ui/View.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

/// A screen of the connection menu. One is shown at a time, and it gets the client's callbacks for that long.
class UIScreen : public engine::View, protected relay::RealtimeCallbacks {
    Q_OBJECT

public:
    using View::View;

    /// Takes the place of the screen that is shown.
    void ShowScreen();

protected:
    virtual void OnShowScreen() {}
    virtual void OnHideScreen() {}

    /// Another part of the connection menu.
    template <class T>
    T& Sibling() const {
        return Object().Parent()->Require<T>();
    }

    /// The client that the screen was shown with. Only the connect screen is ever shown without one.
    relay::RealtimeClient& Client() const { return *client_; }

    /// Shows a dialog, and disconnects when that is closed.
    static void Fail(const engine::Term& header, const engine::Term& text);
    static void Fail(const engine::Term& text);

    /// Back to the connect screen: at once if the player asked for it, else through a dialog that names the cause.
    void ReturnAfter(relay::DisconnectCause cause, const engine::Term& header);

private:
    void OnEnable() final;
    void OnDisable() final;

    void StopListening();

    std::shared_ptr<relay::RealtimeClient> client_;
};

}  // namespace zovu::client
