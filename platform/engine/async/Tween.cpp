/*
 * Builds timelines behind Tween handles and plays them after each frame's updates. Run registers a
 * new timeline with the player, and the setters then change that shared timeline and return
 * another handle to it. Adding a tween to a sequence hands it over: the player lets go of it, and
 * from then on the sequence's timeline drives it as a part. A tween therefore has to be configured
 * before it is added, because its length is read at that moment.
 */
#include "platform/engine/async/Tween.h"

#include "platform/engine/async/Timeline.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneObject.h"

namespace zovu::engine {
namespace {

class TweenPlayer : public QObject, public Singleton<TweenPlayer> {
public:
    TweenPlayer() { connect(&App(), &Application::UpdatesFinished, this, &TweenPlayer::Advance); }

    std::shared_ptr<Timeline> Start(const QObject* owner) {
        // The start frame is kept so that a tween created during this frame's updates, or by a
        // callback in Advance, is not moved by a delta that passed before it existed.
        return playing_.emplace_back(Playing{std::make_shared<Timeline>(owner), Time::Frame()}).Line;
    }

private:
    struct Playing {
        std::shared_ptr<Timeline> Line;
        std::int64_t StartFrame;
    };

    void Advance() {
        // By index, since callbacks start more tweens.
        for (size_t index = 0; index < playing_.size(); ++index) {
            // The reference is to the timeline, not to the vector's element, so it survives a
            // callback that starts a tween and makes playing_ reallocate.
            Timeline& line = *playing_[index].Line;
            if (line.InSequence || playing_[index].StartFrame == Time::Frame()) continue;
            try {
                line.Advance(line.RealTime ? Time::RealDelta() : Time::Delta());
            } catch (const std::exception& error) {
                Log::Error("[Tween] {}", error.what());
                // A tween whose callback throws is stopped, so it does not throw again every
                // frame, and the others still get their turn.
                line.Stop();
            }
        }
        // Erasing waits until the loop is over, which keeps its indices valid. Parts of a sequence
        // can go too, as the sequence shares their ownership.
        std::erase_if(playing_, [](const Playing& each) { return each.Line->InSequence || !each.Line->IsRunning(); });
    }

    std::vector<Playing> playing_;
};

template <class Get>
Tween TweenVector(SceneObject& object, Get get, void (SceneObject::*set)(const QVector3D&), QVector3D to,
                  float seconds) {
    return Tween::Run(&object, seconds, [&object, get, set, to, from = std::optional<QVector3D>()](float t) mutable {
        // The start is read on the first call rather than at creation, so a tween in a sequence
        // sets out from where the earlier ones left the object. Later loops reuse it and repeat
        // the same path.
        if (!from) from = (object.*get)();
        (object.*set)(t == 1 ? to : LerpUnclamped(*from, to, t));
    });
}

void AddPart(Timeline& sequence, double start, const std::shared_ptr<Timeline>& part) {
    part->InSequence = true;
    sequence.Parts.push_back({start, part});
    // The sequence lasts until its latest part ends: a part of 3 seconds joined at 0 to a sequence
    // of 2 makes it 3. A part that loops forever makes it infinite.
    sequence.Seconds = std::max(sequence.Seconds, start + part->TotalSeconds());
}

}  // namespace

Tween Tween::Run(const QObject* owner, float seconds, std::function<void(float)> apply) {
    Tween tween(TweenPlayer::Instance().Start(owner));
    tween.timeline_->Seconds = std::max(seconds, 0.0f);
    tween.timeline_->Apply = std::move(apply);
    return tween;
}

Tween Tween::Move(SceneObject& object, QVector3D position, float seconds) {
    return TweenVector(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::LocalMove(SceneObject& object, QVector3D localPosition, float seconds) {
    return TweenVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Tween::Scale(SceneObject& object, QVector3D localScale, float seconds) {
    return TweenVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween Tween::RotateBy(SceneObject& object, QVector3D angles, float seconds) {
    return Run(&object, seconds, [&object, angles, from = std::optional<QQuaternion>()](float t) mutable {
        if (!from) from = object.LocalRotation();
        // The angles are scaled before they become a rotation, so a turn of 720 passes 360 at half
        // progress instead of collapsing to no turn. Multiplying from the left turns about the
        // parent's axes.
        object.SetLocalRotation(Euler(angles * t) * *from);
    });
}

Tween Tween::Sequence(const QObject* owner) {
    return Run(owner, 0, nullptr);
}

Tween Tween::Append(const Tween& tween) const {
    AddPart(*timeline_, timeline_->Seconds, tween.timeline_);
    return *this;
}

Tween Tween::Join(const Tween& tween) const {
    // Joins start together with the part added last, not with the whole sequence: after parts of 1
    // and 2 seconds were appended, the joined one starts at 1.
    AddPart(*timeline_, timeline_->Parts.empty() ? 0 : timeline_->Parts.back().Start, tween.timeline_);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // The application serves as owner because a pause belongs to no object; it still ends with its
    // sequence, which alone drives it.
    return Append(Run(&App(), seconds, nullptr));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Append(Run(&App(), 0, nullptr).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    timeline_->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    timeline_->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    // Zero and negative counts other than kForever become 1, since PlayTo ends on an exact match
    // with the count and would never meet them.
    timeline_->Loops = loops == kForever ? kForever : std::max(loops, 1);
    timeline_->Looping = type;
    return *this;
}

Tween Tween::UseRealTime() const {
    timeline_->RealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    timeline_->Completed = std::move(callback);
    return *this;
}

Tween Tween::Skip(float seconds) const {
    const Tween self = *this;  // a callback may assign to this handle
    self.timeline_->Advance(seconds);
    return self;
}

bool Tween::IsRunning() const {
    return timeline_ && timeline_->IsRunning();
}

void Tween::Stop() const {
    if (timeline_) timeline_->Stop();
}

ConditionAwaiter Tween::operator co_await() const {
    // The copied handle keeps the timeline alive, so the condition can still be asked after the
    // player has dropped it.
    return Wait::Until([tween = *this] { return !tween.IsRunning(); });
}

}  // namespace zovu::engine
