/*
 * Plays synthesised clips through an OpenAL context of its own, on a real device or on one that
 * renders into memory. Public calls first go through Select or check the context, so a device that
 * failed to open behaves like a silent one. Start creates a source for each voice, while the
 * clip's samples are cached in a buffer that later voices share until the device is destroyed.
 */
#include "platform/engine/audio/AudioDevice.h"

#include <span>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/engine/audio/Synthesiser.h"
#include "platform/engine/core/Log.h"

namespace zovu::engine {

AudioDevice::AudioDevice(AudioOutput output) {
    if (output == AudioOutput::Silent) return;
    const bool loopback = output == AudioOutput::Loopback;
    // Stereo floats match the layout of StereoFrame, which lets Record render straight into its
    // vector.
    const ALCint loopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    device_ = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, loopback ? loopbackFormat : nullptr);
    if (Select()) {
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    } else {
        Log::Info("[AudioDevice] No sound device; going on silently");
    }
}

AudioDevice::~AudioDevice() {
    // The order matters: buffers are deleted while their context is current, the context is
    // released before it is destroyed, and the device is closed last.
    if (Select()) {
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!Select()) return 0;
    Voice voice = 0;
    alGenSources(1, &voice);
    // When OpenAL has no source left to give, voice keeps its 0 and the caller gets no voice.
    if (voice == 0) return 0;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Positions count from the listener, so the listener itself never has to be moved.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    Adjust(voice, settings);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    if (voice == 0 || !Select()) return;
    // A voice without a position sits at the origin, which is the listener's own place, so
    // distance does not weaken it.
    const QVector3D position = settings.Position.value_or(QVector3D());
    alSourcef(voice, AL_GAIN, settings.Gain);
    alSourcef(voice, AL_PITCH, settings.Pitch);
    alSourcei(voice, AL_LOOPING, settings.Loop);
    alSource3f(voice, AL_POSITION, position.x(), position.y(), -position.z());  // OpenAL looks down -z.
    alSourcef(voice, AL_REFERENCE_DISTANCE, settings.MinDistance);
    alSourcef(voice, AL_MAX_DISTANCE, settings.MaxDistance);
}

void AudioDevice::Stop(Voice voice) {
    if (voice != 0 && Select()) alDeleteSources(1, &voice);
}

std::vector<AudioDevice::StereoFrame> AudioDevice::Record(double seconds) {
    // The frames start as zeros, so without a context the result is silence of the requested
    // length.
    std::vector<StereoFrame> frames(static_cast<std::size_t>(seconds * kSampleRate));
    if (context_) alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

bool AudioDevice::Select() {
    return context_ && (alcGetCurrentContext() == context_ || alcMakeContextCurrent(context_));
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    // A clip not seen before gets an entry of 0, and the reference lets the new buffer's name be
    // stored in it. The key is the shared pointer, so the map keeps the clip alive, and equal
    // recipes behind different pointers get separate buffers.
    unsigned& buffer = buffers_[clip];
    if (buffer == 0) {
        const auto samples = Synthesise(*clip);
        alGenBuffers(1, &buffer);
        // The samples are mono because OpenAL applies position and distance only to mono buffers.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                     kSampleRate);
    }
    return buffer;
}

}  // namespace zovu::engine
