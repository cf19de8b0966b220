#pragma once

#include <map>

#include "platform/engine/render/animation/AnimationPlayer.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {

/// Poses the model of the ModelRenderer on its object, which makes it: see ModelRenderer::GetAnimator.
/// Disabled, it holds the pose.
class Animator : public Component {
    Q_OBJECT

public:
    /// Animators step after the components that set their parameters.
    static constexpr int kUpdateOrder = 1000;

    /// Fades over to another controller, or with null to the rest pose. The parameters stay.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return player_.Controller(); }

    float GetFloat(const QString& name) const { return player_.Parameter(name); }
    bool GetBool(const QString& name) const { return GetFloat(name) != 0; }
    void SetFloat(const QString& name, float value) { player_.SetParameter(name, value); }
    void SetBool(const QString& name, bool value) { SetFloat(name, value ? 1 : 0); }

    /// The state that the trigger selects lasts until its clip ends.
    void SetTrigger(const QString& name) { player_.SetTrigger(name); }

    /// Plays a clip in place of the controller's rules, until Stop or, unless it loops, its end. `progress` is in
    /// lengths of the clip. False when there is no such clip.
    bool Play(const QString& clip, float progress = 0, float fadeSeconds = 0.15f);
    void Stop() { player_.Stop(); }

    /// The clip of the first layer, and how many of its lengths it has played.
    QString CurrentClip() const { return player_.CurrentClip(); }
    float Progress() const { return player_.Progress(); }

    /// Moves a joint further, after whatever the clips do to it. For motion that code works out.
    void SetOverlay(const QString& joint, const JointPose& pose) { overlays_[joint] = pose; }

    /// Multiplies time.
    float Speed = 1;

signals:
    /// A clip has passed one of its `Events`.
    void EventReached(const QString& name);

private:
    friend class ModelRenderer;

    int UpdateOrder() const override { return kUpdateOrder; }
    void OnUpdate() override;

    AnimationPlayer player_;
    std::map<QString, JointPose> overlays_;
    bool isPoseStale_ = true;
};

}  // namespace zovu::engine
