#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {

class AudioSource;
struct VideoClip;

/// Fetches a VideoClip from the web and plays it, in real time. `VideoSurface { player: ... }` shows it.
class VideoPlayer : public Component {
    Q_OBJECT

public:
    QString Url;

    /// Raises Started and later Ended. A clip that cannot be had logs an error and raises only Ended.
    void Play();

    /// Raises nothing.
    void Stop();

    /// Null unless it is playing.
    std::shared_ptr<const VideoClip> Clip() const { return clip_; }
    float Position() const { return position_; }

signals:
    void Started();
    void Ended();
    void FrameChanged();

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

private:
    Task<> Run();

    AudioSource* sound_ = nullptr;
    Task<> run_;
    std::shared_ptr<const VideoClip> clip_;
    float position_ = 0;
};

}  // namespace zovu::engine
