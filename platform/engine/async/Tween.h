#pragma once

#include <functional>
#include <memory>

#include "platform/engine/async/Ease.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Math.h"

namespace zovu::engine {

class SceneObject;
class Timeline;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time, or to a sequence of such changes. It plays from the next frame on,
/// whether or not the handle is kept and its owner is active, and stops when its owner dies.
///
///     fade_.Stop();
///     fade_ = Tween::To(this, alpha_, 1.0f, 0.3f, [this](float alpha) { SetAlpha(alpha); }).SetEase(Ease::InSine);
///     co_await Tween::Sequence(this).Append(Tween::Move(door, open, 1)).Join(Tween::Scale(door, kOne, 1));
class Tween {
public:
    static constexpr int kForever = -1;

    /// A tween that is not running.
    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Run(const QObject* owner, float seconds, std::function<void(float)> apply);

    template <class T>
    static Tween To(const QObject* owner, T from, std::type_identity_t<T> to, float seconds,
                    std::function<void(std::type_identity_t<T>)> set) {
        return Run(owner, seconds,
                   [from, to, set = std::move(set)](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
    }

    // These are owned by the object, and start from wherever it is when their turn comes.
    static Tween Move(SceneObject& object, QVector3D position, float seconds);
    static Tween LocalMove(SceneObject& object, QVector3D localPosition, float seconds);
    static Tween Scale(SceneObject& object, QVector3D localScale, float seconds);

    /// Turns by Euler angles, which may exceed a full turn, about the parent's axes.
    static Tween RotateBy(SceneObject& object, QVector3D angles, float seconds);

    /// A tween that is added to a sequence plays only as part of it, and must have been set up before.
    static Tween Sequence(const QObject* owner);
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// The default is OutQuad. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// A yoyo plays every second loop backwards; a sequence always restarts.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween UseRealTime() const;

    /// Not called when the tween is stopped.
    Tween OnComplete(std::function<void()> callback) const;

    /// Plays this much of it now.
    Tween Skip(float seconds) const;

    bool IsRunning() const;

    /// Leaves the value where it is. Harmless when nothing runs.
    void Stop() const;

    /// Waits until it has completed or was stopped.
    ConditionAwaiter operator co_await() const;

private:
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    std::shared_ptr<Timeline> timeline_;
};

}  // namespace zovu::engine
