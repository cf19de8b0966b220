/*
 * Exercises the settings from the player's side, in the menu and in a match, and checks both their
 * immediate effect and what is stored. Changes act at once, but they are saved when the menu's
 * window closes or the match shell is destroyed, so the tests read SettingsSystem before and after
 * that moment. The match tests add an input object that receives the control settings. Others
 * cover the language list, signing in from the settings and nested windows.
 */
#include <QSignalSpy>

#include "client/shell/cloud/CloudKeys.h"
#include "client/shell/cloud/GameSaveData.h"
#include "client/shell/settings/ControlsController.h"
#include "client/shell/settings/NicknamesSettingsProvider.h"
#include "client/shell/settings/UIGameSettings.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/scene/content/Prefab.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeSavedGames.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace services;

class SettingsTest : public GameTest {
protected:
    void OpenMenuSettings() {
        Tap("settingsButton");
        Advance(0.5);
    }

    // Drags from the slider's centre 200 to the right, far enough to reach the maximum: 1 for the
    // music, 3 for the sensitivity.
    void SlideToEnd(const QString& slider) { Drag(CenterOf(slider), CenterOf(slider) + QPointF(200, 0)); }
};

TEST_F(SettingsTest, TheMenuAppliesChangesAtOnceAndSavesThemOnClosing) {
    SettingsSystem::SaveStatsSettings({.ShowRAM = true});
    SettingsSystem::SaveAudioSettings({.MasterVolume = 0.5f});
    Boot();
    EXPECT_TRUE(NicknamesSettingsProvider::Instance().IsVisible());
    OpenMenuSettings();
    SlideToEnd("musicSlider");
    SlideToEnd("sensitivitySlider");
    for (const char* toggle : {"invertYToggle", "nicknamesToggle", "fpsToggle"}) Tap(toggle);
    Advance(1);

    EXPECT_EQ(AudioMixer::Instance().Volume(AudioBus::Music), 1);
    EXPECT_FALSE(NicknamesSettingsProvider::Instance().IsVisible());
    // The memory figure differs between runs, so the pattern only asks for a number that does not
    // start with zero.
    EXPECT_THAT(TextOf("statsText").toStdString(), testing::MatchesRegex("60 FPS +[1-9][0-9]* MB"));
    // The mixer already plays at 1, while the stored volume is still 0.3 because the window has
    // not been closed.
    EXPECT_EQ(SettingsSystem::GetAudioSettings().MusicVolume, 0.3f);

    Tap("doneButton");
    Reboot();
    EXPECT_THAT(SettingsSystem::GetAudioSettings(), testing::FieldsAre(0.5f, 1, 1));
    EXPECT_THAT(SettingsSystem::GetControlSettings(), testing::FieldsAre(3, 3, false, true));
    EXPECT_THAT(SettingsSystem::GetStatsSettings(), testing::FieldsAre(true, true, false, false));
    EXPECT_FALSE(NicknamesSettingsProvider::Instance().IsVisible());
}

TEST_F(SettingsTest, ChoosingALanguageChangesEveryTextOnScreen) {
    Boot();
    OpenMenuSettings();
    Tap("languageButton");
    Tap("language-ru");
    EXPECT_FALSE(IsShown("UILanguageList"));
    EXPECT_EQ(TextOf("languageButton"), "Русский");
    EXPECT_EQ(TextOf("playButton"), "ИГРАТЬ");
}

TEST_F(SettingsTest, ACancelledSignInCanBeRetriedAndTheDownloadedSettingsSurviveTheOpenWindow) {
    FakeSignIn& signIn = FakeSavedGames::Instance().Session();
    const auto account = signIn.Choice;
    GameSaveData fromAnotherDevice;
    fromAnotherDevice.SetDataObject(CloudKeys::kControlSettings, ControlSettings{.InvertX = true});
    // The cloud holds a save with X inverted, which is downloaded at the successful sign-in
    // further down.
    FakeSavedGames::Instance().Games["GameSave"] = ToJson(fromAnotherDevice).toUtf8();
    Boot();

    // Without a choice of account, the sign-in ends as a cancelled one.
    signIn.Choice.reset();
    OpenMenuSettings();
    Tap("signInButton");
    Advance(1);
    Tap("closeButton");
    OpenMenuSettings();
    Tap("supportButton");
    EXPECT_EQ(FakeSystemShell::Instance().OpenedUrls.size(), 1);

    signIn.Choice = account;
    Tap("signInButton");
    Advance(1);
    EXPECT_FALSE(IsShown("signInButton"));
    // The sign-in button was tapped twice, but the cancelled attempt must not be reported as
    // authenticated.
    EXPECT_THAT(FakeAnalytics::Instance().Events, testing::Contains("gpg_menu_authenticated").Times(1));
    Tap("closeButton");
    // Closing saves what the window holds, so it must have taken up the downloaded settings while
    // open; otherwise its older values would overwrite them.
    EXPECT_TRUE(SettingsSystem::GetControlSettings().InvertX);
}

// Being a component as well as LocalControls, it can be placed in the scene and receive the
// settings that a match applies.
struct FakeInput : Component, LocalControls {};

class MatchSettingsTest : public SettingsTest {
protected:
    // Created with the fixture, so it is there before a test instantiates the shell that applies
    // the settings to it.
    FakeInput& input_ = SceneObject::Create("Input").Add<FakeInput>();
};

TEST_F(MatchSettingsTest, EscapeOpensTheWindowWhoseChangesAreSavedWhenTheMatchEnds) {
    SettingsSystem::SaveControlSettings({.SensitivityX = 1, .SensitivityY = 2});
    SceneObject& shell = Instantiate("match/Shell");
    // The stored values arrive crosswise and at a tenth: SensitivityY 2 gives 0.2 on the input's
    // X, and SensitivityX 1 gives 0.1 on its Y.
    EXPECT_FLOAT_EQ(input_.SensitivityX, 0.2f);
    EXPECT_FLOAT_EQ(input_.SensitivityY, 0.1f);

    PressKey(Qt::Key_Escape);
    Advance(0.5);
    EXPECT_FALSE(input_.CanAction);
    SlideToEnd("sensitivitySlider");
    Tap("invertXToggle");
    EXPECT_FLOAT_EQ(input_.SensitivityY, 0.3f);
    EXPECT_TRUE(input_.InvertX);

    const QSignalSpy left(&shell.Require<UIGameSettings>(), &UIGameSettings::OnDisconnectRequested);
    Tap("disconnectButton");
    EXPECT_EQ(left.count(), 1);
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(input_.CanAction);
    // The input is already inverted but the stored value is not: closing the window in a match
    // does not save, destroying the shell does.
    EXPECT_FALSE(SettingsSystem::GetControlSettings().InvertX);

    shell.Destroy();
    EXPECT_THAT(SettingsSystem::GetControlSettings(), testing::FieldsAre(3, 3, true, false));
}

TEST_F(MatchSettingsTest, ControlsAndCursorComeBackWithTheLastWindow) {
    auto& windows = Instantiate("match/Shell").Require<WindowManager>();
    const auto playing = [&] {
        return std::tuple(input_.CanAction, input_.CanRotate, DeviceInput::Instance().IsCursorLocked());
    };
    windows.RegisterWindow();
    windows.RegisterWindow();
    windows.UnregisterWindow();
    // Two windows registered and one removed leave one open, so the controls and the cursor lock
    // stay off.
    EXPECT_EQ(playing(), std::tuple(false, false, false));
    windows.UnregisterWindow();
    EXPECT_EQ(playing(), std::tuple(true, true, true));
    // One removal too many must leave the count at zero. At -1, the next RegisterWindow would only
    // bring it back to 0 and the controls would stay on under an open window.
    windows.UnregisterWindow();
    windows.RegisterWindow();
    EXPECT_EQ(playing(), std::tuple(false, false, false));
}

}  // namespace
}  // namespace zovu::client
