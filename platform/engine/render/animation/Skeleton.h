#pragma once

#include <span>
#include <vector>

#include "platform/engine/render/animation/AnimationClip.h"
#include "platform/engine/render/model/Model.h"

namespace zovu::engine {

/// Where each joint of a model stands in the model's space: at rest, or in `pose` if that is not empty, and with the
/// spinning and bobbing of the given moment.
void PlaceJoints(const Model& model, std::span<const JointPose> pose, double seconds, std::vector<Affine>& joints);

/// For each joint of a model, the joint of the same name in the model that wears it, or -1.
std::vector<int> MatchJoints(const Model& worn, const Model& wearer);

/// Puts the matched joints of a worn model where the wearer's are, and hangs the others on them.
void PlaceWornJoints(const Model& worn, std::span<const int> matches, std::span<const Affine> wearerJoints,
                     double seconds, std::vector<Affine>& joints);

}  // namespace zovu::engine
