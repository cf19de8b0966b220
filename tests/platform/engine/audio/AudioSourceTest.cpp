/*
 * Plays a half-second A4 through a loopback mixer and judges the result by the peak recorded in
 * each ear. A test that listens must first provide the mixer, because Listen fetches it through
 * its instance; the last test goes without one and looks at the playing state alone. Each Listen
 * uses up a frame and 0.2 s of sound, which limits how often a clip can be heard before it ends.
 */
#include <cmath>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/SoundRecipe.h"
#include "platform/engine/storage/Json.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::FloatNear;

class AudioSourceTest : public ApplicationTest {
protected:
    AudioSource& MakeSource() {
        AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
        source.Clip = std::make_shared<SoundRecipe>(
            FromJson<SoundRecipe>(R"({"Step": 0.5, "Seamless": true, "Tracks": [{"Notes": "A4", "Sustain": 1}]})"));
        return source;
    }

    /// The peak in each ear, once the last change has settled.
    AudioDevice::StereoFrame Listen() {
        Step();
        AudioDevice& device = AudioMixer::Instance().Device();
        // Recorded and dropped, so that the peak below does not catch the old volume or direction.
        // The 0.05 s that count still hold 22 waves of 440 Hz.
        device.Record(0.15);
        AudioDevice::StereoFrame peak{};
        for (const auto& [left, right] : device.Record(0.05))
            peak = {std::max(peak.Left, std::abs(left)), std::max(peak.Right, std::abs(right))};
        return peak;
    }
};

constexpr float kSilence = 1e-3f;

TEST_F(AudioSourceTest, ItsOwnBusAndTheMasterBusScaleWhatIsHeard) {
    AudioMixer& mixer = App().Provide<AudioMixer>(AudioOutput::Loopback);
    AudioSource& source = MakeSource();
    source.Bus = AudioBus::Music;
    source.Play();
    const float full = Listen().Left;
    ASSERT_GT(full, 0.1f);

    mixer.SetVolume(AudioBus::Effects, 0);
    mixer.SetVolume(AudioBus::Music, 0.5f);
    mixer.SetVolume(AudioBus::Master, 0.5f);
    // Music and Master multiply to 0.5 * 0.5 = 1/4; the silent Effects bus has no part in it.
    EXPECT_THAT(Listen().Left, FloatNear(full / 4, 0.01f));

    source.Play();
    source.SetMuted(true);
    EXPECT_LT(Listen().Left, kSilence);
    source.SetMuted(false);
    EXPECT_GT(Listen().Left, kSilence);
    source.Object().SetActive(false);
    EXPECT_LT(Listen().Left, kSilence);
}

TEST_F(AudioSourceTest, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    SceneObject& listener = SceneObject::Create("Listener");
    App().Provide<AudioMixer>(AudioOutput::Loopback).SetListener([&] { return &listener; });
    AudioSource& source = MakeSource();
    source.Spatial = true;
    // Three calls of Listen take over 0.6 s, longer than the clip.
    source.Loop = true;
    source.Object().SetPosition(kRight * 3);
    source.Play();
    const auto onTheRight = Listen();
    EXPECT_GT(onTheRight.Right, 2 * onTheRight.Left);

    listener.LookAt(-kForward);
    const auto turnedRound = Listen();
    EXPECT_GT(turnedRound.Left, 2 * turnedRound.Right);

    source.Object().SetPosition(kRight * 26);
    EXPECT_LT(Listen().Left, kSilence);
}

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) {
    AudioSource& source = MakeSource();
    source.Pitch = 0.5f;
    source.Play();
    // At half pitch the 0.5 s clip lasts 1 s, so it still plays at 0.9 and is over at 1.1.
    Advance(0.9);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace zovu::engine
