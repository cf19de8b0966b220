#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// The view of a checkpoint's map node. Reaching it for the first time wins the coin among its children.
class RespawnPlatform : public engine::Component {
public:
    /// A platform that was reached in an earlier sitting has no coin to give.
    void Initialize(bool isVisited);
    void VisitPoint();
};

}  // namespace zovu::client
