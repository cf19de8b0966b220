#pragma once

#include "platform/engine/async/Tween.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Grows its object to full size when it appears.
class PhysicLavaBallView : public engine::Component {
private:
    static constexpr float kStartScale = 0.1f;
    static constexpr float kSeconds = 0.5f;

    void OnStart() override {
        engine::Tween::Scale(Object(), Object().LocalScale(), kSeconds).SetEase(engine::Ease::InQuad);
        Object().SetLocalScale(engine::kOne * kStartScale);
    }
};

}  // namespace zovu::client
