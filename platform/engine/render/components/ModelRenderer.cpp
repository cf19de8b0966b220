/*
 * Places the joints of a model and passes both to the draw list. Placing is lazy: PlacedJoints
 * samples the animator and rebuilds the joints only when something has changed, and drawing,
 * sockets and worn models share its result. A worn model instead takes its transform, its style
 * and its matched joints from the renderer that OnCreate finds above it.
 */
#include "platform/engine/render/components/ModelRenderer.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/animation/Skeleton.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {
namespace {

/// Room for whatever a clip may do with the model, so that one out of view need not be posed.
BoundingBox RoomToMove(const Model& model) {
    // With a radius of 2 the box reaches 3 from the centre along each axis.
    const QVector3D reach = kOne * model.Bounds.Radius() * 1.5f;
    return {model.Bounds.Center() - reach, model.Bounds.Center() + reach};
}

void ApplyOverlays(const Model& model, const std::map<QString, JointPose>& overlays, std::span<JointPose> poses) {
    for (const auto& [name, overlay] : overlays) {
        const int joint = model.FindJoint(name);
        // An overlay may name a joint that this model lacks; it is kept in the animator and
        // applies again once a model has that joint.
        if (joint < 0) continue;
        JointPose& pose = poses[joint];
        // Adds to the sampled pose instead of replacing it. The overlay's rotation stands on the
        // right, so it turns about the axes of the joint as already posed.
        pose = {pose.Position + overlay.Position, pose.Rotation * overlay.Rotation, pose.Scale * overlay.Scale};
    }
}

}  // namespace

ModelRenderer::ModelRenderer(const Settings& settings)
    : Style{.CastsShadow = settings.CastsShadow, .TakesDecals = settings.TakesDecals}, isWorn_(settings.Worn) {
    if (!settings.Model) return;
    if (settings.Model->IsString()) {
        SetModel(settings.Model->As<QString>());
        return;
    }
    // A faulty node is logged and leaves the renderer without a model, so that the rest of the
    // object can still be built.
    try {
        SetModel(ModelLibrary::Instance().BuildLook(*settings.Model));
    } catch (const JsonError& error) {
        Log::Error("[ModelRenderer] {}", error.what());
    }
}

ModelRenderer::ModelRenderer(const QString& modelName) {
    SetModel(modelName);
}

void ModelRenderer::SetModel(const QString& name) {
    SetModel(ModelLibrary::Instance().Find(name));
    // Comes after the other overload, which clears the name. An unknown name leaves it empty.
    if (model_) modelName_ = name;
}

void ModelRenderer::SetModel(std::shared_ptr<const Model> model) {
    model_ = std::move(model);
    modelName_.clear();
    // The placed joints and the matches belong to the old model, whose joint list may have another
    // length and order.
    joints_.clear();
    matchedWearerModel_.reset();
    // Before creation this is left to OnCreate.
    if (isCreated_) AdoptAnimator();
}

void ModelRenderer::SetTint(const QColor& color, float amount) {
    Style.Look.Tint = ToRgb(color);
    Style.Look.TintAmount = amount;
}

Animator& ModelRenderer::GetAnimator() {
    // Also null after the animator has been destroyed, in which case a new one is added.
    if (!animator_) {
        animator_ = &Object().Add<Animator>();
        if (model_) animator_->SetController(model_->Animator);
    }
    return *animator_;
}

SceneObject* ModelRenderer::Socket(const QString& joint) {
    if (!model_ || model_->FindJoint(joint) < 0) return nullptr;
    // Sockets whose object is gone are forgotten first, so that asking again creates a new child.
    std::erase_if(sockets_, [](const JointSocket& socket) { return !socket.Object || socket.Object->IsDestroyed(); });
    const auto known = std::ranges::find(sockets_, joint, &JointSocket::Joint);
    if (known != sockets_.end()) return known->Object;
    // Placed at once, so that whatever is hung on it need not wait for the next update.
    MoveSocket(sockets_.emplace_back(&Object().CreateChild(joint), joint));
    return sockets_.back().Object;
}

void ModelRenderer::AddTo(DrawList& list) {
    ModelRenderer& body = wearer_ ? *wearer_ : *this;
    if (!model_ || !body.model_ || body.Style.Look.Opacity <= 0) return;
    const Affine transform = Affine::From(body.Object().WorldMatrix());
    // Only a model without a shadow is skipped, since the shadow of one out of view may still fall
    // into the picture. The test comes before the joints are placed, which saves that work.
    if (!body.Style.CastsShadow && !list.Sees(RoomToMove(*body.model_).Mapped(transform))) return;
    list.AddModel(*model_, transform, wearer_ ? WornJoints(body) : PlacedJoints(), body.Style);
}

void ModelRenderer::OnCreate() {
    isCreated_ = true;
    // Starts at the parent, so that the search cannot return this renderer.
    if (isWorn_) wearer_ = Object().Parent()->GetInParent<ModelRenderer>();
    // An animator that was asked for before creation keeps its controller, which the caller may
    // have replaced.
    if (!animator_) AdoptAnimator();
}

int ModelRenderer::UpdateOrder() const {
    // One step after the animators, so that sockets follow the pose of this frame.
    return Animator::kUpdateOrder + 1;
}

void ModelRenderer::OnUpdate() {
    for (const JointSocket& socket : sockets_) MoveSocket(socket);
}

void ModelRenderer::AdoptAnimator() {
    if (model_ && model_->Animator && !isWorn_) GetAnimator().SetController(model_->Animator);
}

void ModelRenderer::MoveSocket(const JointSocket& socket) {
    const int joint = model_ && socket.Object ? model_->FindJoint(socket.Joint) : -1;
    if (joint < 0) return;
    const Affine& place = PlacedJoints()[joint];
    socket.Object->SetLocalPosition(place.Origin);
    socket.Object->SetLocalRotation(place.Rotation());
}

// Needs a model, which the callers make sure of.
std::span<const Affine> ModelRenderer::PlacedJoints() {
    // The exchange stands first so that the mark is cleared even when joints_ is empty; otherwise
    // the next call would sample again. Empty joints need a sample in any case, because pose_ may
    // still be that of an earlier model.
    const bool hasNewPose = animator_ && (std::exchange(animator_->isPoseStale_, false) || joints_.empty());
    if (hasNewPose) {
        pose_.resize(model_->Joints.size());
        animator_->player_.Sample(model_, pose_);
        ApplyOverlays(*model_, animator_->overlays_, pose_);
    }
    // Spinning and bobbing joints move without an animator too, but are placed only once for the
    // same moment.
    const bool hasMoved = placedAt_ != Time::Now() && std::ranges::any_of(model_->Joints, &ModelJoint::IsRestless);
    if (hasNewPose || hasMoved || joints_.empty()) {
        placedAt_ = Time::Now();
        PlaceJoints(*model_, animator_ ? pose_ : std::span<JointPose>(), placedAt_, joints_);
    }
    return joints_;
}

std::span<const Affine> ModelRenderer::WornJoints(ModelRenderer& wearer) {
    // Names are matched again only when the wearer shows another model. Holding the shared pointer
    // keeps the old model alive, so a new one cannot turn up at its address and pass for it.
    if (matchedWearerModel_ != wearer.model_) {
        matchedWearerModel_ = wearer.model_;
        wearerJoints_ = MatchJoints(*model_, *wearer.model_);
    }
    PlaceWornJoints(*model_, wearerJoints_, wearer.PlacedJoints(), Time::Now(), joints_);
    return joints_;
}

}  // namespace zovu::engine
