#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <AL/alc.h>
#include <QVector3D>

namespace zovu::engine {

struct SoundRecipe;
using AudioClip = std::shared_ptr<const SoundRecipe>;

enum class AudioOutput {
    Silent,
    /// The system's default device; silent where there is none.
    Speakers,
    /// Plays only as Record() asks for samples.
    Loopback,
};

/// OpenAL behind handles. A clip is synthesised when it is first played, and never on a silent device.
class AudioDevice {
public:
    /// 0 is no voice; every operation accepts it.
    using Voice = unsigned;

    struct VoiceSettings {
        float Gain = 1;
        float Pitch = 1;
        bool Loop = false;
        /// As the listener sees it: x to the right, y up, z ahead. Without one the voice is heard everywhere.
        std::optional<QVector3D> Position;
        float MinDistance = 1;
        float MaxDistance = 25;
    };

    struct StereoFrame {
        float Left;
        float Right;
    };

    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Voice Start(const AudioClip& clip, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    void Stop(Voice voice);

    /// The next seconds of a loopback device's output.
    std::vector<StereoFrame> Record(double seconds);

private:
    /// Makes this device the one that OpenAL calls go to. False for a silent device.
    bool Select();
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<AudioClip, unsigned> buffers_;
};

}  // namespace zovu::engine
