/*
 * Keeps a set of audio sources, each on a child object of its own, and hands out idle ones. A
 * caller fills the source from TakeSource and passes it to Start, which places and plays it; until
 * then the source counts as idle and could be handed out again. Each update moves the playing
 * sources along with their targets.
 */
#include "client/shell/audio/AudioSourcePool.h"

namespace zovu::client {

using namespace engine;

void AudioSourcePool::SetMuteState(bool muted) {
    // Remembered for sources that are created later, which take it over in CreateSource.
    muted_ = muted;
    for (AudioSource* source : sources_) source->SetMuted(muted);
}

void AudioSourcePool::CreateSources(int count) {
    const auto followApplication = [this] { SetMuteState(App().IsPaused() || !App().HasFocus()); };
    connect(&App(), &Application::PauseChanged, this, followApplication);
    connect(&App(), &Application::FocusChanged, this, followApplication);
    // The signals tell only of changes, so the present state is applied once by hand, before the
    // first source exists.
    followApplication();
    for (int i = 0; i < count; ++i) CreateSource();
}

AudioSource* AudioSourcePool::TakeSource(std::size_t limit) {
    const auto idle = std::ranges::find(sources_, false, &AudioSource::IsPlaying);
    if (idle != sources_.end()) return *idle;
    // With a limit of 100, 99 busy sources lead to one more, and 100 busy ones to null.
    return sources_.size() < limit ? &CreateSource() : nullptr;
}

void AudioSourcePool::Start(AudioSource& source, SceneObject* target, const QVector3D& offset) {
    // Replaces the target left from the source's last use, and placing comes before playing so
    // that the sound does not begin at the old position.
    followers_[&source] = {target, offset};
    Place(source);
    source.Play();
}

void AudioSourcePool::OnUpdate() {
    for (AudioSource* source : sources_) {
        if (source->IsPlaying()) Place(*source);
    }
}

AudioSource& AudioSourcePool::CreateSource() {
    AudioSource& source = Object().CreateChild("AudioSource").Add<AudioSource>();
    source.SetMuted(muted_);
    return *sources_.emplace_back(&source);
}

void AudioSourcePool::Place(AudioSource& source) {
    const Follower& follower = followers_[&source];
    // Without a target the sound is not spatial and sits at the origin; the offset then has no
    // effect.
    source.Spatial = !follower.Target.isNull();
    source.Object().SetPosition(source.Spatial ? follower.Target->Position() + follower.Offset : QVector3D());
}

}  // namespace zovu::client
