/*
 * Gives steal tests a way to set up a match, move characters and act in it without playing
 * everything out. Save fills the store that a match reads on joining, while Put writes straight to
 * the simulation frame and steps until the views have followed. Teleport, through StandIn and
 * Face, also turns the player. Rivals are scripts that carry out queued orders in their own tick.
 * Most helpers start from BaseOf, so the player concerned must already own a base.
 */
#include "tests/client/steal/StealWorldTest.h"

#include "client/session/interaction/WorldSpaceInteractionButton.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/items/StealItem.h"
#include "client/views/SimMath.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

/// For the camera to catch up, and for labels to fade in.
constexpr double kSettleSeconds = 0.6;

}  // namespace

// The queue is emptied before its orders run, so each one is carried out once, and an order added
// meanwhile waits for the next tick.
void Rival::Play(const SimFrame&, EntityHandle, PlayerHands& hands) {
    for (const auto& order : std::exchange(orders_, {})) order(hands);
}

std::int64_t StealWorldTest::Now() {
    return ServerTimeManager::Instance().ServerTimeTicks();
}

// Replaces the stored items and does not add to them, so anything to be kept has to be stored
// after this call.
void StealWorldTest::Save(const Slots& items) {
    Store().RemoveAllPurchasedItems();
    for (const auto& [slot, key] : items) Store().AddItem(QString::fromStdString(key), static_cast<uint8_t>(slot));
}

StealWorldTest::Slots StealWorldTest::Saved() {
    Slots items;
    for (const auto& item : Store().GetAllPurchasedItems()) items[item.SlotId] = item.ItemKey.toStdString();
    return items;
}

// The clock moves on between the restart and the new match, so the time passes while the player is
// away. The store has to carry the items across.
void StealWorldTest::ComeBackAfter(int seconds) {
    RestartApplication();
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::seconds(seconds));
    PlaySteal();
}

Rival& StealWorldTest::AddRival(const Slots& items, RuntimePlayer joinData) {
    if (joinData.PlayerName.empty()) joinData.PlayerName = "Rival";
    for (const auto& [slot, key] : items) joinData.Slots.push_back({static_cast<uint8_t>(slot), key});
    // The join data is complete by now, since it is moved into the rival. AddOpponent then takes
    // over the script, and the reference stays usable as long as the match keeps it.
    auto script = std::make_unique<Rival>(std::move(joinData));
    Rival& rival = *script;
    rival.Slot = AddOpponent(std::move(script));
    // The base is assigned some time after joining. Waiting here lets callers use the rival's base
    // and items at once.
    EXPECT_TRUE(AdvanceUntil([&] { return static_cast<bool>(BaseOf(rival.Slot)); }, 1));
    return rival;
}

// The result tests false as long as the player has no base.
EntityHandle StealWorldTest::BaseOf(PlayerSlot player) {
    return StealPlayerHelper::OwnedBase(Frame(), CharacterOf(Frame(), player));
}

SceneObject& StealWorldTest::ViewOf(EntityHandle entity) {
    EntityViewBinding* binding = EntityViewBinding::Find(entity);
    // A missing view stops the test with a clear message, so callers need no check for null.
    if (!binding) throw std::runtime_error("the entity has no view");
    return binding->Object();
}

EntityHandle StealWorldTest::ItemIn(PlayerSlot player, int slot) {
    return Frame().Resolve(Frame().Get<StealBaseComponent>(BaseOf(player)).Slots)[slot].ItemRef;
}

StealSlotItemState StealWorldTest::StateOf(EntityHandle item) {
    return Frame().Get<StealSlotItemComponent>(item).State;
}

EntityHandle StealWorldTest::OfferMeme(const std::string& key) {
    const EntityHandle meme = StealSlotItemHelper::SpawnItem(Frame(), *PlunderpopDataHelper::GetItem(Frame(), key));
    const SceneObject& base = ViewOf(BaseOf(kMe));
    // Placed 6 out from the player's base and turned the same way, instead of at the start of the
    // path.
    Frame().Set(meme, EntityTransform{ToFixed(base.ToWorld({0, 0.05f, 6})),
                                      Frame().Get<EntityTransform>(BaseOf(kMe)).Rotation});
    // The view must exist before it is asked for below, as ViewOf throws without one.
    Step(2);
    // Sets the flag again at each update of the view, so the meme keeps counting as moving
    // although it was simply put there.
    QObject::connect(&ViewOf(meme).Require<StealItem>(), &StealItem::OnUpdated,
                     [this, meme] { Frame().Get<StealItemMoveComponent>(meme).IsMoving = true; });
    return meme;
}

// Writes a world position directly, with no walking or turning. The steps after it let the view
// catch up.
void StealWorldTest::Put(PlayerSlot player, const QVector3D& position) {
    Frame().Get<EntityTransform>(CharacterOf(Frame(), player)).Position = ToFixed(position);
    Step(3);
}

// Point and angle are relative to the owner's base: at a base turned by 90, a yaw of 45 makes the
// player look towards 135.
void StealWorldTest::StandIn(PlayerSlot owner, const QVector3D& point, float yaw) {
    const SceneObject& base = ViewOf(BaseOf(owner));
    Teleport(base.ToWorld(point), EulerAngles(base.Rotation()).y() + yaw);
    Advance(kSettleSeconds);
}

void StealWorldTest::Face(EntityHandle item) {
    const SceneObject& view = ViewOf(item);
    // Stands 3.4 in front of the item and turns to look back at it: for an item facing 30 the
    // player faces 210.
    Teleport(view.ToWorld({0, 0, 3.4f}), EulerAngles(view.Rotation()).y() + 180);
    Advance(kSettleSeconds);
}

void StealWorldTest::StepOnClaimButton(int slot) {
    const SceneObject& item = ViewOf(ItemIn(kMe, slot));
    // First stops short of the button and only then moves onto it, so that the simulation sees the
    // player arrive.
    Put(kMe, item.ToWorld({0, 0, 4}));
    Put(kMe, item.ToWorld({0, 0, 2.1f}));
}

double StealWorldTest::Interact() {
    // Owns the connection below. When it goes out of scope the connection ends, and with it the
    // reference to hasActed.
    QObject listener;
    bool hasActed = false;
    QObject::connect(FindComponent<WorldSpaceInteractionButton>(Inactive::Include),
                     &WorldSpaceInteractionButton::OnButtonClicked, &listener, [&] { hasActed = true; });
    const double start = Time::Now();
    // The finger stays down until the button reports its click, because some interactions need a
    // hold. The time this took is returned.
    PressFinger(0, CenterOf("interactButton"));
    EXPECT_TRUE(AdvanceUntil([&] { return hasActed; }, 3));
    const double seconds = Time::Now() - start;
    LiftFinger(0);
    Step(3);
    return seconds;
}

void StealWorldTest::Rob(Rival& thief, EntityHandle item) {
    // The thief has to be next to the item before the command is sent.
    Put(thief.Slot, ViewOf(item).ToWorld({0, 0, 2}));
    thief.Send(CommandPlunderpop{.MemeRef = item});
    EXPECT_TRUE(AdvanceUntil([&] { return StateOf(item) == StealSlotItemState::IsStealing; }, 1));
}

QString StealWorldTest::TakeToast() {
    const auto toasts = [this] {
        // A hidden view counts as no text, so words left over from an earlier toast are not read.
        return IsShown("GameNotificationsView") ? TextOf("GameNotificationsView") : QString();
    };
    // No toast in time is a valid answer and gives an empty string, so tests can also check that
    // none came.
    if (!AdvanceUntil([&] { return !toasts().isEmpty(); }, 1)) return {};
    const QString text = toasts();
    // Waits until the toast has gone, so that the next call cannot return the same one.
    EXPECT_TRUE(AdvanceUntil([&] { return toasts().isEmpty(); }, 6));
    return text;
}

}  // namespace zovu::client
