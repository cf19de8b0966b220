/*
 * Registers the reward windows' component types, builds their objects from one prefab and finds a
 * window by name. CreateRewardWindows puts everything under a "RewardWindows" object in the
 * persistent scene, and FindRewardWindow looks there and nowhere else. The window manager from
 * that prefab also serves as the sign that the windows exist, and its sound signal is joined to
 * the audio system here.
 */
#include "client/reward/windows/RewardWindows.h"

#include <boost/describe/enum_from_string.hpp>

#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/ReferrerManager.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/WindowManager.h"
#include "client/reward/windows/history/HistoryAdsWindowController.h"
#include "client/reward/windows/leaderboards/RegisterLeaderboards.h"
#include "client/reward/windows/limits/LimitWindows.h"
#include "client/reward/windows/menu/AdsRewardButtonsView.h"
#include "client/reward/windows/menu/AdsRewardCrystalsView.h"
#include "client/reward/windows/menu/AdsRewardSettingsView.h"
#include "client/reward/windows/referrals/ReferralWindowController.h"
#include "client/reward/windows/roulette/RouletteWindowController.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"
#include "client/shell/audio/AudioSystem.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/content/ComponentRegistry.h"
#include "platform/engine/scene/content/ObjectTemplate.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The sound of a window event's name; an empty or unknown name plays nothing.
void PlayWindowSound(const QString& soundEvent) {
    SoundType type = SoundType::None;
    // The name must equal an enumerator of SoundType exactly, case included; otherwise the
    // conversion returns false and nothing is played.
    if (soundEvent.isEmpty() || !boost::describe::enum_from_string(soundEvent.toStdString().c_str(), type)) return;
    AudioSystem::Play(type);
}

}  // namespace

void RegisterRewardWindows() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // The match's window counter has the plain name.
    registry.Register<WindowManager>("RewardWindowManager");
    ZOVU_REGISTER_COMPONENT(AuthGoogleWindowController);
    ZOVU_REGISTER_COMPONENT(AuthGoogleWindowView);
    ZOVU_REGISTER_COMPONENT(RegisterWindowController);
    ZOVU_REGISTER_COMPONENT(RegisterWindowView);
    ZOVU_REGISTER_COMPONENT(RegisterAdviceWindowController);
    ZOVU_REGISTER_COMPONENT(RegisterAdviceWindowView);
    ZOVU_REGISTER_COMPONENT(BlockingErrorWindowController);
    ZOVU_REGISTER_COMPONENT(BlockingErrorWindowView);
    ZOVU_REGISTER_COMPONENT(UpdateRequiredWindowController);
    ZOVU_REGISTER_COMPONENT(UpdateRequiredWindowView);
    ZOVU_REGISTER_COMPONENT(HelpWindowController);
    ZOVU_REGISTER_COMPONENT(HelpWindowView);
    ZOVU_REGISTER_COMPONENT(HistoryAdsWindowController);
    ZOVU_REGISTER_COMPONENT(HistoryAdsWindowView);
    ZOVU_REGISTER_COMPONENT(ReferralWindowController);
    ZOVU_REGISTER_COMPONENT(ReferralWindowView);
    ZOVU_REGISTER_COMPONENT(ReferrerManager);
    ZOVU_REGISTER_COMPONENT(AdsRewardButtonsView);
    ZOVU_REGISTER_COMPONENT(AdsRewardCrystalsView);
    ZOVU_REGISTER_COMPONENT(AdsRewardSettingsView);
    ZOVU_REGISTER_COMPONENT(RouletteWindowController);
    ZOVU_REGISTER_COMPONENT(RouletteWindowView);
    ZOVU_REGISTER_COMPONENT(WithdrawalWindowController);
    ZOVU_REGISTER_COMPONENT(WithdrawalWindowView);
    RegisterLimitWindows();
    RegisterLeaderboardWindows();
}

BaseWindowController* FindRewardWindow(const QString& name) {
    // Must be the same name that CreateRewardWindows gives the parent object. Before that call
    // there is no such object and the result is null.
    SceneObject* home = App().GetWorld().PersistentScene().Find(u"RewardWindows");
    SceneObject* window = home && !name.isEmpty() ? home->Find(name) : nullptr;
    // Only a direct child of the parent counts as a window. A button or panel deeper inside a
    // window may carry the requested name, and the parent test turns it away.
    return window && window->Parent() == home ? window->Get<BaseWindowController>() : nullptr;
}

void CreateRewardWindows() {
    // A second call changes nothing; without this test it would add a second set of windows and
    // connect the sound again.
    if (WindowManager::Instance()) return;
    SceneObject& home = App().GetWorld().PersistentScene().CreateChild("RewardWindows");
    ObjectTemplate::OfPrefab("reward/Windows").Build(home);
    // The manager is looked up again because building the prefab is what creates it.
    if (WindowManager* stack = WindowManager::Instance()) {
        // With the manager as the context object, the connection ends when the manager is
        // destroyed.
        QObject::connect(stack, &WindowManager::OnWindowSound, stack, &PlayWindowSound);
    }
}

}  // namespace zovu::client::reward::windows
