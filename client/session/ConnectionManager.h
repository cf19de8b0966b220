#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Ties a match scene to its connection.
class ConnectionManager : public engine::Component {
public:
    /// The one way out of a match. Online it disconnects, and the connection menu ends the session; offline it ends
    /// the session and loads the menu.
    static void Disconnect();

private:
    void OnCreate() override;
};

}  // namespace zovu::client
