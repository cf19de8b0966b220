#pragma once

#include "platform/engine/ui/WorldView.h"

namespace zovu::client {

/// A "+1" that swells, rises and fades, and then destroys its object.
class AddPointView : public engine::WorldView {
    Q_OBJECT

    void OnStart() override;
};

/// Sends up an `AddPointView` from the local character for each point that it scores.
class KingOfTheHillAddPointView : public engine::Component {
    void OnCreate() override;
};

}  // namespace zovu::client
