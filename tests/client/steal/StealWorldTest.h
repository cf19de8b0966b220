#pragma once

#include <map>

#include <gmock/gmock.h>

#include "client/shell/save/PrefsManager.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/tutorial/StealTutorialManager.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealEnums.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

/// An opponent who stands still and sends what the test tells it to.
class Rival final : public simulation::PlayerScript {
public:
    explicit Rival(simulation::RuntimePlayer joinData) : PlayerScript({}, {}), joinData_(std::move(joinData)) {}

    template <class Command>
    void Send(const Command& command) {
        orders_.push_back([command](simulation::PlayerHands& hands) { hands.Send(command); });
    }

    lockstep::PlayerSlot Slot;

private:
    simulation::RuntimePlayer JoinData(const lockstep::SimFrame&) override { return joinData_; }
    void Play(const lockstep::SimFrame&, lockstep::EntityHandle, simulation::PlayerHands& hands) override;

    simulation::RuntimePlayer joinData_;
    std::vector<std::function<void(simulation::PlayerHands&)>> orders_;
};

/// A match on the real Steal map. Points in a base are measured from the middle of its door, with +Z outwards.
class StealWorldTest : public MatchTest {
protected:
    using Slots = std::map<int, std::string>;

    static constexpr const char* kTortoise = "TortosiniWatermelini";  // $50, earns $2 a second
    static constexpr const char* kChick = "PollitoCalzino";           // $100, earns $3 a second
    static constexpr const char* kGoldBlock = "LuckyBlockGold";       // opens in 30 s
    static constexpr QVector3D kLockButton{0, 0.1f, -13};
    static constexpr QVector3D kPorch{0, 0.1f, 2};
    static inline const lockstep::PlayerSlot kMe{0};

    static StealSaveManager& Store() { return StealSaveManager::Instance(); }
    static std::int64_t Now();
    /// Replaces the saved items.
    static void Save(const Slots& items);
    static Slots Saved();

    /// The tutorial has tests of its own: here the world is as a player who has been through it finds it.
    void SetUp() override { PrefsManager::SetInt(TutorialState::CompletedKey(StealTutorialManager::kTutorialId), 1); }

    void PlaySteal() { PlayOnline("Plunderpop"); }
    /// Quits, and joins a new match so many seconds later.
    void ComeBackAfter(int seconds);
    /// The base of a first game is not locked.
    Rival& AddRival(const Slots& items = {}, simulation::RuntimePlayer joinData = {.Steal_IsFirstGame = true});

    lockstep::EntityHandle BaseOf(lockstep::PlayerSlot player);
    engine::SceneObject& ViewOf(lockstep::EntityHandle entity);
    lockstep::EntityHandle ItemIn(lockstep::PlayerSlot player, int slot);
    simulation::StealSlotItemState StateOf(lockstep::EntityHandle item);
    /// A meme that waits on the path, in front of the local player's base, until it is bought.
    lockstep::EntityHandle OfferMeme(const std::string& key);

    void Put(lockstep::PlayerSlot player, const QVector3D& position);
    /// Puts the local player into somebody's base, facing so many degrees from the way out.
    void StandIn(lockstep::PlayerSlot owner, const QVector3D& point, float yaw = 180);
    /// Puts the local player in front of an item, beyond its claim button, and looks at it.
    void Face(lockstep::EntityHandle item);
    void StepOnClaimButton(int slot);
    /// Holds the interaction button until it has acted, and gives the seconds that this took.
    double Interact();
    /// The rival picks the item up.
    void Rob(Rival& thief, lockstep::EntityHandle item);

    QString Offer() { return IsShown("interactButton") ? TextOf("interactButton/description") : QString(); }
    /// Waits for a toast to appear, and for it to go again.
    QString TakeToast();
};

}  // namespace zovu::client
