#pragma once

#include <memory>

#include "platform/engine/render/animation/AnimationClip.h"

namespace zovu::engine {

/// Holds when a parameter lies above a threshold, or below it. A flag is 0 or 1. Without a parameter it always holds.
struct AnimatorCondition {
    QString Parameter;
    float Threshold = 0.5f;
    bool IsAbove = true;
};

struct AnimatorState {
    QString Clip;  // without one, the layers below show
    QString Then;  // the clip that follows when the first has ended
    AnimatorCondition When;
    QString Rate;        // the parameter by which the clip's speed is multiplied
    float Fade = 0.15f;  // seconds
    ZOVU_RECORD(AnimatorState, Clip, Then, When, Rate, Fade)
};

/// Clips, and the rules by which parameters choose among them. See docs/models.md.
struct AnimatorController {
    QString Name;
    std::map<QString, std::shared_ptr<const AnimationClip>> Clips;
    std::vector<std::vector<AnimatorState>> Layers;
};

void ReadJson(const JsonReader& json, AnimatorCondition& condition);
void ReadJson(const JsonReader& json, AnimatorController& controller);

}  // namespace zovu::engine
