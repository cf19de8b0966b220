#pragma once

#include "platform/engine/audio/AudioSource.h"

namespace zovu::client {

/// Sound sources on children of this object, reused when they fall silent. All of them are muted while the
/// application is paused or out of focus.
class AudioSourcePool : public engine::Component {
public:
    void SetMuteState(bool muted);

    /// In the order of their making.
    const std::vector<engine::AudioSource*>& Sources() const { return sources_; }

protected:
    void CreateSources(int count);

    /// The first source that is not playing, or else a new one; null when there are `limit` already.
    engine::AudioSource* TakeSource(std::size_t limit = SIZE_MAX);

    /// Plays the source; with a target, from its position plus the offset, for as long as the target exists.
    void Start(engine::AudioSource& source, engine::SceneObject* target, const QVector3D& offset = {});

    void OnUpdate() override;

private:
    struct Follower {
        QPointer<engine::SceneObject> Target;
        QVector3D Offset;
    };

    engine::AudioSource& CreateSource();
    void Place(engine::AudioSource& source);

    std::vector<engine::AudioSource*> sources_;
    std::map<engine::AudioSource*, Follower> followers_;
    bool muted_ = false;
};

}  // namespace zovu::client
