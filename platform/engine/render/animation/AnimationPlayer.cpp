/*
 * Plays the states of an animator controller on layers that are stacked from first to last.
 * Advance lets ChooseState pick a state for each layer, then moves the playbacks on and collects
 * events; Sample turns them into joint poses without changing their progress. Each layer is a list
 * of playbacks in which a new one fades in over the older. Once SetController has been given a
 * controller, there is at least one layer and no layer is empty, which Play, Stop and the getters
 * rely on.
 */
#include "platform/engine/render/animation/AnimationPlayer.h"

#include "platform/engine/render/model/Model.h"

namespace zovu::engine {
namespace {

JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    return {from.Position + (to.Position - from.Position) * t, QQuaternion::nlerp(from.Rotation, to.Rotation, t),
            from.Scale + (to.Scale - from.Scale) * t};
}

void CollectEvents(const AnimationClip& clip, float from, float to, QStringList& events) {
    for (const auto& [name, moments] : clip.Events) {
        for (const float moment : moments) {
            // For a loop this is the first occurrence at or after the start of the step: moment
            // 0.25 with a start of 1.9 gives 0.25 + ceil(1.65) = 2.25. The range is half open, so
            // an event on the border of two steps is reported once.
            const float next = moment + (clip.Loop ? std::ceil(from - moment) : 0);
            if (from <= next && next < to) events.append(name);
        }
    }
}

}  // namespace

void AnimationPlayer::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    // Layers are not removed, so one that the new controller lacks can fade out through a state
    // without a clip.
    if (controller_) layers_.resize(std::max({layers_.size(), controller_->Layers.size(), size_t{1}}));
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (!layers_[i].empty()) layers_[i].back().HeldBy = Hold::None;
        ChooseState(i);
    }
}

float AnimationPlayer::Parameter(const QString& name) const {
    if (triggers_.contains(name)) return 1;
    const auto parameter = parameters_.find(name);
    return parameter == parameters_.end() ? 0 : parameter->second;
}

bool AnimationPlayer::Play(const QString& clip, float progress, float fadeSeconds) {
    if (!FindClip(clip)) return false;
    Playback& playback = Enter(layers_[0], {.Clip = clip, .Fade = fadeSeconds});
    playback.HeldBy = playback.Clip->Loop ? Hold::UntilStopped : Hold::UntilEnd;
    playback.Progress = progress;
    return true;
}

void AnimationPlayer::Stop() {
    if (!layers_.empty()) layers_[0].back().HeldBy = Hold::None;
}

QString AnimationPlayer::CurrentClip() const {
    return layers_.empty() ? QString() : layers_[0].back().State.Clip;
}

float AnimationPlayer::Progress() const {
    return layers_.empty() ? 0 : layers_[0].back().Progress;
}

QStringList AnimationPlayer::Advance(float seconds) {
    QStringList events;
    for (size_t i = 0; i < layers_.size(); ++i) {
        ChooseState(i);
        AdvanceLayer(layers_[i], seconds, events);
    }
    // Cleared only after every layer has chosen, so that one trigger reaches them all.
    triggers_.clear();
    return events;
}

void AnimationPlayer::Sample(const std::shared_ptr<const Model>& model, std::span<JointPose> pose) {
    std::ranges::fill(pose, JointPose());
    for (Layer& layer : layers_) {
        // Each playback starts from the layers below, so joints without a track in its clip keep
        // their pose from there.
        below_.assign(pose.begin(), pose.end());
        for (Playback& playback : layer) {
            if (playback.BoundModel != model) Bind(playback, model);
            target_ = below_;
            for (const auto& [track, joint, isLeftSide] : playback.Tracks) {
                target_[joint] = track->Sample(playback.Progress, playback.Clip->Loop, isLeftSide);
            }
            for (size_t joint = 0; joint < pose.size(); ++joint) {
                pose[joint] =
                    playback.Weight < 1 ? Blend(pose[joint], target_[joint], playback.Weight) : target_[joint];
            }
        }
    }
}

void AnimationPlayer::ChooseState(size_t layerIndex) {
    static const AnimatorState kNoState;
    const AnimatorState* chosen = &kNoState;
    if (controller_ && layerIndex < controller_->Layers.size()) {
        const auto& states = controller_->Layers[layerIndex];
        // The first match wins, so a state without a condition hides those after it.
        const auto first = std::ranges::find_if(states, [this](const AnimatorState& state) {
            const auto& [name, threshold, isAbove] = state.When;
            return name.isEmpty() || (isAbove ? Parameter(name) > threshold : Parameter(name) < threshold);
        });
        if (first != states.end()) chosen = &*first;
    }

    Layer& layer = layers_[layerIndex];
    // Comes before the check for holds, so a trigger interrupts a held clip and restarts its own.
    if (triggers_.contains(chosen->When.Parameter)) {
        Enter(layer, *chosen).HeldBy = Hold::UntilEnd;
        return;
    }
    if (!layer.empty()) {
        Playback& current = layer.back();
        if (current.HeldBy == Hold::UntilStopped || (current.HeldBy == Hold::UntilEnd && current.Progress < 1)) return;
        // The following clip runs on while the rules still choose the state that led to it;
        // otherwise that state's clip would start again.
        if (current.Clip && current.Clip == FindClip(chosen->Then)) return;
        // States that share a clip pass it on without a restart, and only the rate changes.
        if (current.Clip == FindClip(chosen->Clip)) {
            constexpr float kFollowingFade = 0.3f;
            current.State.Rate = chosen->Rate;
            if (current.Progress >= 1 && !chosen->Then.isEmpty())
                Enter(layer, {.Clip = chosen->Then, .Fade = kFollowingFade});
            return;
        }
    }
    Enter(layer, *chosen);
}

AnimationPlayer::Playback& AnimationPlayer::Enter(Layer& layer, const AnimatorState& state) {
    // A weight below 1 thus implies a fade above 0, by which AdvanceLayer divides.
    const bool isImmediate = layer.empty() || state.Fade <= 0;
    return layer.emplace_back(Playback{.State = state, .Clip = FindClip(state.Clip), .Weight = isImmediate ? 1.0f : 0});
}

void AnimationPlayer::AdvanceLayer(Layer& layer, float seconds, QStringList& events) const {
    for (Playback& playback : layer) {
        if (playback.Weight < 1) playback.Weight += seconds / playback.State.Fade;
        if (!playback.Clip) continue;
        const float rate = playback.State.Rate.isEmpty() ? 1 : Parameter(playback.State.Rate);
        const float before = playback.Progress;
        playback.Progress += seconds * rate / playback.Clip->Length;
        // Only the current playback reports events; clips that are fading out stay silent.
        if (&playback == &layer.back()) CollectEvents(*playback.Clip, before, playback.Progress, events);
    }
    // What has faded in fully hides all before it.
    while (layer.size() > 1 && std::any_of(layer.begin() + 1, layer.end(), [](auto& p) { return p.Weight >= 1; })) {
        // Weights 1, 1 and 0.3 lose only the first, as the second still shows through the third.
        layer.erase(layer.begin());
    }
}

std::shared_ptr<const AnimationClip> AnimationPlayer::FindClip(const QString& name) const {
    if (!controller_) return nullptr;
    const auto clip = controller_->Clips.find(name);
    return clip == controller_->Clips.end() ? nullptr : clip->second;
}

// The tracks point into the clip, which the playback keeps alive, and their joint indices fit this
// model only.
void AnimationPlayer::Bind(Playback& playback, const std::shared_ptr<const Model>& model) {
    playback.BoundModel = model;
    playback.Tracks.clear();
    if (!playback.Clip) return;
    // The tracks are sorted by name, so one for "ArmL" comes after the one for "Arm", and wins.
    for (const auto& [name, track] : playback.Clip->Tracks) {
        for (int joint = 0; joint < std::ssize(model->Joints); ++joint) {
            const QString& jointName = model->Joints[joint].Name;
            if (!jointName.startsWith(name)) continue;
            const QStringView side = QStringView(jointName).sliced(name.size());
            // A track named Arm matches the joints Arm, ArmR and ArmL, but not Armor.
            if (side.isEmpty() || side == u"R" || side == u"L")
                playback.Tracks.push_back({&track, joint, side == u"L"});
        }
    }
}

}  // namespace zovu::engine
