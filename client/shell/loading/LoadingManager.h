#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Leads from the first scene into the menu.
class LoadingManager : public engine::Component {
    void OnCreate() override;
};

}  // namespace zovu::client
