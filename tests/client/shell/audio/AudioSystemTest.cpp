/*
 * Exercises sound by type, pooled sources, sounds tied to scene objects and a character's fading
 * sounds. Most checks ask whether a type or a source is playing after a stretch of simulated time,
 * so the order of plays, stops and time steps decides the outcome. Sources are reused, which is
 * why several tests look at what happens to one after its first sound has ended.
 */
#include <QQuickItem>

#include "client/shell/audio/AudioManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/audio/CharacterAudioManager.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/engine/storage/Json.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::IsEmpty;
using AudioSystemTest = GameTest;

int CountPlaying(const AudioSourcePool& pool) {
    return static_cast<int>(std::ranges::count(pool.Sources(), true, &AudioSource::IsPlaying));
}

TEST_F(AudioSystemTest, EveryTypeHasASoundThatStartsAndStops) {
    AudioSystem::Initialize();
    // The loop runs over the described enumerators, so a type added to the enum is tested without
    // a change here. None is the one value that must stay silent, and it must do so without a
    // warning.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundType>>([](auto type) {
        AudioSystem::Play(type.value);
        EXPECT_EQ(AudioSystem::IsPlaying(type.value), type.value != SoundType::None) << type.name;
        AudioSystem::Stop(type.value);
        EXPECT_FALSE(AudioSystem::IsPlaying(type.value)) << type.name;
    });
    EXPECT_THAT(log_.Warnings(), IsEmpty());
}

TEST_F(AudioSystemTest, MusicFollowsTheSceneAndIsNeverDoubled) {
    Boot();
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::MenuMusic));
    // Playing music that is already on only logs the duplicate.
    AudioSystem::Play(SoundType::MenuMusic);
    EXPECT_TRUE(log_.Contains("Sound type: MenuMusic is duplicated!"));

    // The new scene is made active before the signal is raised by hand, as no real load raises it
    // here.
    App().GetWorld().SetActiveScene(App().GetWorld().CreateScene("Level"));
    emit SceneManager::Instance().SceneLoaded("Level");
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::GameMusic));
    EXPECT_FALSE(AudioSystem::IsPlaying(SoundType::MenuMusic));
}

TEST_F(AudioSystemTest, AButtonClicksAndADisabledOneRefuses) {
    Boot();
    Item("settingsButton").setProperty("enabled", false);
    Tap("settingsButton");
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::BlockButton));
    EXPECT_FALSE(AudioSystem::IsPlaying(SoundType::ClickButton));
    // The refusal sound needs this second to end, or it would still be playing when the click is
    // checked.
    Advance(1);
    Item("settingsButton").setProperty("enabled", true);
    Tap("settingsButton");
    EXPECT_FALSE(AudioSystem::IsPlaying(SoundType::BlockButton));
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::ClickButton));
}

TEST_F(AudioSystemTest, ThePoolGrowsToAHundredAndReusesWhatHasEnded) {
    AudioSystem::Initialize();
    const AudioManager& manager = *AudioManager::Instance();
    // The pool holds at most 100 sources, so the 101st sound finds none free and is dropped with a
    // warning.
    for (int i = 0; i < 101; ++i) AudioSystem::Play(SoundType::Pop);
    EXPECT_EQ(manager.Sources().size(), 100);
    EXPECT_THAT(log_.Warnings(), testing::Contains("No available AudioSource in the pool!"));
    // After a second the pops have ended and their sources can be taken again.
    Advance(1);
    AudioSystem::Play(SoundType::Pop);
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::Pop));
}

TEST_F(AudioSystemTest, ASoundFollowsItsTargetWhileThatExists) {
    AudioSystem::Initialize();
    SceneObject& target = SceneObject::Create("Bees");
    AudioSystem::Play(SoundType::BeesSwarm, &target);
    const AudioSource& source = *AudioManager::Instance()->Sources().front();
    target.SetPosition({1, 2, 3});
    Step();
    EXPECT_TRUE(source.Spatial);
    EXPECT_EQ(source.Object().Position(), target.Position());
    // The source belongs to the pool, not to the target, so it outlives it and merely stops being
    // spatial.
    target.Destroy();
    Step(2);
    EXPECT_FALSE(source.Spatial);
}

TEST_F(AudioSystemTest, ACharactersNewSoundFadesOutItsLastOneAndOutlivesIt) {
    auto& manager = SceneObject::Create("Audio").Add<CharacterAudioManager>(CharacterAudioManager::Settings{});
    SceneObject& character = SceneObject::Create("Character");
    manager.PlayJumpSound(character, false);
    manager.PlayFallingSound(character, true);
    EXPECT_EQ(CountPlaying(manager), 0);

    // The jump ends by itself in the middle of its fade, and its source is taken again.
    const AudioClip longClip = AudioMixer::Instance().Clip("MenuMusic");
    // The jump takes source 0 and the long clip source 1, which starts the jump's fade. The clip
    // without a target then reuses source 0. A fade still holding that source would silence the
    // new sound, and the count would be 1 instead of 2.
    manager.PlayJumpSound(character, true);
    manager.PlaySound(longClip, &character);
    Advance(0.5);
    manager.PlaySound(longClip, nullptr);
    Advance(1);
    EXPECT_EQ(CountPlaying(manager), 2);

    manager.StopSound(character);
    Advance(0.5);
    // Halfway through its fade the character's long clip is at about 0.25. At 1.1 seconds it has
    // ended, and only the clip without a target plays on.
    EXPECT_NEAR(manager.Sources()[1]->Volume, 0.25f, 0.02f);
    Advance(0.6);
    EXPECT_EQ(CountPlaying(manager), 1);
}

}  // namespace
}  // namespace zovu::client
