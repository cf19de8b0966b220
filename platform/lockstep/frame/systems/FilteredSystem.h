#pragma once

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::lockstep {

/// Updates, in the order of their indexes, the entities that have all these components.
template <class... Components>
class FilteredSystem : public SimSystem {
public:
    void Update(SimFrame& frame) override {
        for (const auto& row : frame.Each<Components...>()) {
            std::apply(
                [&](EntityHandle entity, Components&... components) { UpdateEntity(frame, entity, components...); },
                row);
        }
    }

protected:
    virtual void UpdateEntity(SimFrame& frame, EntityHandle entity, Components&... components) = 0;
};

}  // namespace zovu::lockstep
