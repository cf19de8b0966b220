#pragma once

#include <optional>

#include "platform/engine/scene/Component.h"

namespace zovu::engine {

class DrawList;

/// Makes what lies below it a world of its own: cameras there see only that, and no other camera sees it.
class RenderStage : public Component {
public:
    /// Null for the main world.
    static const RenderStage* Of(const Component& component) { return component.Object().GetInParent<RenderStage>(); }
};

/// A component that cameras see while it is enabled.
class Drawable : public Component {
public:
    virtual void AddTo(DrawList& list) = 0;

    /// Looked up once after each enabling: nothing moves between stages while it shows.
    const RenderStage* Stage() {
        if (!stage_) stage_ = RenderStage::Of(*this);
        return *stage_;
    }

private:
    void OnActiveAndEnabledChanged() final { stage_.reset(); }

    std::optional<const RenderStage*> stage_;
};

}  // namespace zovu::engine
