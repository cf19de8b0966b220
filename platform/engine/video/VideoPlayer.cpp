/*
 * Runs one playback as a coroutine: fetch, decode, start the sound, then raise FrameChanged each
 * frame while position_ moves from 0 towards the duration. Play stops a running playback before
 * starting another, and a failed fetch or decode skips straight to Ended. OnCreate must have added
 * the sound source before Run uses it.
 */
#include "platform/engine/video/VideoPlayer.h"

#include "platform/engine/async/Wait.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/video/VideoClip.h"

namespace zovu::engine {

namespace {

std::shared_ptr<const VideoClip> Decode(const QString& url, const HttpResponse& response) {
    QString error = response.Error;
    auto clip = response.Succeeded() ? TryFromJson<VideoClip>(response.Body, &error) : std::nullopt;
    if (clip) return std::make_shared<VideoClip>(*std::move(clip));
    Log::Error("[VideoPlayer] Cannot play {}: {}", url, error);
    return nullptr;
}

}  // namespace

void VideoPlayer::Play() {
    Stop();
    if (IsActiveAndEnabled()) run_ = Run();
}

void VideoPlayer::Stop() {
    run_.Stop();
    clip_.reset();
    if (sound_) sound_->Stop();
}

void VideoPlayer::OnCreate() {
    sound_ = &Object().Add<AudioSource>();
}

Task<> VideoPlayer::Run() {
    const HttpResponse response = co_await HttpClient::Instance().Send({.Url = Url});
    clip_ = Decode(Url, response);
    // This copy keeps the clip alive through the loop even if clip_ is reset.
    if (const auto clip = clip_) {
        sound_->Clip = clip->Sound ? AudioClip(clip, &*clip->Sound) : nullptr;
        sound_->Play();
        emit Started();
        for (position_ = 0; position_ < clip->Duration; position_ += Time::RealDelta()) {
            // Pausing or losing focus only mutes the sound here; the loop still advances position_
            // by RealDelta.
            sound_->SetMuted(App().IsPaused() || !App().HasFocus());
            emit FrameChanged();
            co_await Wait::NextFrame();
        }
    }
    // Clears clip_ first, so handlers of Ended already find Clip null.
    Stop();
    emit Ended();
}

}  // namespace zovu::engine

#include "moc_VideoPlayer.cpp"
