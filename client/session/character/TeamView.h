#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// Gives the decal on its object the colour of the character's team, and switches it off where there is none.
class TeamView : public EntityView {
private:
    void OnStart() override;
};

}  // namespace zovu::client
