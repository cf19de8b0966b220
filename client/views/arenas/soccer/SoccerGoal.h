#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::simulation {
enum class Team : uint8_t;
}

namespace zovu::client {

/// Marks the view of a goal.
class SoccerGoal : public EntityView {
public:
    /// Whose goal it is.
    simulation::Team Team() const;
};

/// Celebrates each ball that enters the goal whose view it is part of.
class SoccerGoalEffector : public engine::Component {
    void OnCreate() override;
};

}  // namespace zovu::client
