/*
 * Works out joint transforms in model space in one pass over the joint list, multiplying each
 * local transform onto the finished one of its parent. A worn model goes through the same step,
 * except that its matched joints are copied from the wearer and the others stay at rest beneath
 * them, still spinning and bobbing.
 */
#include "platform/engine/render/animation/Skeleton.h"

#include <numbers>

namespace zovu::engine {
namespace {

Affine PlaceJoint(const ModelJoint& joint, const JointPose* pose, double seconds, std::span<const Affine> placed) {
    Affine local = joint.Rest;
    if (pose) {
        local = local * Affine::From({}, pose->Rotation, pose->Scale);
        // The offset is mapped by Base and not by `local`, so the pose's own rotation and scale do
        // not bend it.
        local.Origin += joint.Base.MapVector(pose->Position);
    }
    if (!joint.Spin.isNull()) {
        // The length of Spin is its speed in degrees per second: 90 after 5 seconds gives 450,
        // which wraps to 90. The wrap is done in double, before a long running time would lose
        // precision as a float.
        const auto angle = static_cast<float>(std::fmod(joint.Spin.length() * seconds, 360));
        local = local * Affine::From({}, QQuaternion::fromAxisAndAngle(joint.Spin, angle));
    }
    if (joint.BobHeight != 0) {
        // The place sets the phase, so that copies do not bob in step.
        const double phase = 2 * std::numbers::pi * seconds / joint.BobSeconds + local.Origin.x() + local.Origin.z();
        local.Origin += joint.Base.Y * joint.BobHeight * static_cast<float>(std::sin(phase));
    }
    // Reads a result of the same pass, so a parent must come before its children in the list. A
    // root has a negative Parent.
    return joint.Parent < 0 ? local : placed[joint.Parent] * local;
}

}  // namespace

void PlaceJoints(const Model& model, std::span<const JointPose> pose, double seconds, std::vector<Affine>& joints) {
    joints.resize(model.Joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        joints[i] = PlaceJoint(model.Joints[i], pose.empty() ? nullptr : &pose[i], seconds, joints);
    }
}

std::vector<int> MatchJoints(const Model& worn, const Model& wearer) {
    std::vector<int> matches;
    for (const ModelJoint& joint : worn.Joints)
        matches.push_back(joint.Name.isEmpty() ? -1 : wearer.FindJoint(joint.Name));
    return matches;
}

void PlaceWornJoints(const Model& worn, std::span<const int> matches, std::span<const Affine> wearerJoints,
                     double seconds, std::vector<Affine>& joints) {
    joints.resize(worn.Joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        joints[i] = matches[i] >= 0 ? wearerJoints[matches[i]] : PlaceJoint(worn.Joints[i], nullptr, seconds, joints);
    }
}

}  // namespace zovu::engine
