#pragma once

#include <QStringList>
#include <span>

#include "platform/engine/render/animation/AnimatorController.h"

namespace zovu::engine {

struct Model;

/// Runs an animator controller: picks clips by the parameters, and fades from one to the next.
/// Advancing is cheap; the work is in Sample, which only what is on screen needs.
class AnimationPlayer {
public:
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    /// The parameters stay, and the pose fades over.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float Parameter(const QString& name) const;
    void SetParameter(const QString& name, float value) { parameters_[name] = value; }

    /// Sets a parameter for one step. The state that it selects lasts until its clip ends.
    void SetTrigger(const QString& name) { triggers_.append(name); }

    /// Starts a clip on the first layer in place of the rules, until Stop or, unless it loops, its end.
    /// False when the controller has no such clip.
    bool Play(const QString& clip, float progress = 0, float fadeSeconds = 0.15f);
    void Stop();

    /// The clip of the first layer, and how many of its lengths it has played.
    QString CurrentClip() const;
    float Progress() const;

    /// Returns the events that the clips passed.
    QStringList Advance(float seconds);

    /// Writes one pose for each joint of the model.
    void Sample(const std::shared_ptr<const Model>& model, std::span<JointPose> pose);

private:
    enum class Hold { None, UntilEnd, UntilStopped };

    struct BoundTrack {
        const AnimationTrack* Track;
        int Joint;
        bool IsLeftSide;
    };

    /// A state that plays or is fading out. Without a clip it shows the layers below.
    struct Playback {
        AnimatorState State;
        std::shared_ptr<const AnimationClip> Clip;
        Hold HeldBy = Hold::None;
        float Progress = 0;
        float Weight = 0;
        std::shared_ptr<const Model> BoundModel;
        std::vector<BoundTrack> Tracks;
    };

    /// Oldest first; the last one is current.
    using Layer = std::vector<Playback>;

    void ChooseState(size_t layerIndex);
    Playback& Enter(Layer& layer, const AnimatorState& state);
    void AdvanceLayer(Layer& layer, float seconds, QStringList& events) const;
    std::shared_ptr<const AnimationClip> FindClip(const QString& name) const;
    static void Bind(Playback& playback, const std::shared_ptr<const Model>& model);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<QString, float> parameters_;
    QStringList triggers_;
    std::vector<Layer> layers_;
    std::vector<JointPose> below_;
    std::vector<JointPose> target_;
};

}  // namespace zovu::engine
