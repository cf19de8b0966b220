/*
 * Works out levels, reward statuses and claims from two pieces of state: the season's fixed
 * content and the player's saved progress. Levels are not stored but derived from the experience
 * each time, and statuses from the claimed IDs, the experience and what the player owns. Changes
 * to experience or the pass go through SaveAndAnnounce, while a claim saves by itself and leaves
 * the update signal to its caller.
 */
#include "client/shop/battlepass/BattlePassManager.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Saturate.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

namespace {

bool AnyAvailable(const std::vector<Reward>& rewards) {
    return std::ranges::count(rewards, RewardStatus::Available, &Reward::Status) > 0;
}

// The lambda keeps a reference to the id, so it must not outlive the caller's string; the searches
// below use it up at once.
auto WithId(const QString& id) {
    return [&id](const Reward& reward) { return reward.ID == id; };
}

}  // namespace

BattlePassManager::BattlePassManager()
    : BattlePassManager(LoadContent<BattlePassDatabase>(BattlePassDatabase::kPath)) {}

// The database must be in place before LoadProgress runs, which compares the season's id and reads
// the first tier's threshold.
BattlePassManager::BattlePassManager(BattlePassDatabase database) : database_(std::move(database)) {
    LoadProgress();
}

std::int64_t BattlePassManager::EndSeasonCountdown() const {
    // The floor makes 0 the one value after the end, which HasEnded tests for by equality.
    return std::max<std::int64_t>(database_.EndTicks() - DeviceLocalTicks(), 0);
}

int BattlePassManager::CurrentLevel() const {
    // With thresholds 0, 100 and 250 and 120 XP, the first tier not reached has index 2, so the
    // level is 2. Exactly 100 XP gives level 2 as well, since upper_bound steps past equal
    // thresholds.
    const auto firstUnreached = std::ranges::upper_bound(Tiers(), CurrentXP(), {}, &BattlePassTier::XpRequired);
    return std::max(1, static_cast<int>(firstUnreached - Tiers().begin()));
}

std::optional<int> BattlePassManager::PreviousLevel() const {
    return CurrentLevel() > 1 ? std::optional(CurrentLevel() - 1) : std::nullopt;
}

std::optional<int> BattlePassManager::NextLevel() const {
    return CurrentLevel() < LevelCount() ? std::optional(CurrentLevel() + 1) : std::nullopt;
}

int BattlePassManager::LevelXP() const {
    const int current = Threshold(CurrentLevel());
    const auto next = NextLevel();
    // With thresholds 0, 100 and 250, level 2 takes 150; level 3 has no next one and gives 250.
    return next ? Threshold(*next) - current : current;
}

void BattlePassManager::GainXP(int value) {
    // A sum too large for an int stops at the limit; wrapped to a negative number, it would make
    // SetXP throw the player back to the first threshold.
    SetXP(SaturatingAdd(CurrentXP(), value));
}

void BattlePassManager::SetXP(int value) {
    // The level is at least 1 even for too little experience, so without this floor CurrentLevelXP
    // could turn negative.
    progress_.CurrentXP = std::max(value, Threshold(1));
    SaveAndAnnounce();
}

void BattlePassManager::BuyPremium() {
    progress_.HasPremiumPass = true;
    SaveAndAnnounce();
}

bool BattlePassManager::HasUnclaimedFreeRewards() const {
    return AnyAvailable(GetFreeRewards());
}
bool BattlePassManager::HasUnclaimedPremiumRewards() const {
    // The statuses ignore the pass, so without this test a player who lacks it would be told of
    // premium rewards waiting.
    return HasPremiumPass() && AnyAvailable(GetPremiumRewards());
}

RewardStatus BattlePassManager::GetRewardStatus(const QString& id) const {
    // A claim outranks the experience: the reward stays received even if SetXP later drops below
    // its tier.
    if (progress_.ClaimedRewardIDs.contains(id)) return RewardStatus::Received;
    return CurrentXP() >= GetXPForReward(id) ? RewardStatus::Available : RewardStatus::NotReceived;
}

int BattlePassManager::GetXPForReward(const QString& id) const {
    if (const auto offer = FindOffer(WithId(id))) return offer->XpRequired;
    Log::Error("Reward with ID {} not found.", id);
    return 0;
}

const Reward* BattlePassManager::GetRewardByID(const QString& id) const {
    if (const auto offer = FindOffer(WithId(id))) return offer->Prize;
    Log::Warning("Reward with ID {} not found.", id);
    return nullptr;
}

bool BattlePassManager::ClaimReward(const QString& id) {
    if (progress_.ClaimedRewardIDs.contains(id)) return false;
    const Reward* reward = GetRewardByID(id);
    if (!reward) {
        Log::Error("Reward with id {} not exists", id);
        return false;
    }
    // The claim and its grant reach the disk and the cloud in one save, so that a kill never repeats nor loses it.
    {
        const PrefsManager::SaveBatch batch;
        progress_.ClaimedRewardIDs.append(id);
        // SaveAndAnnounce is not used here, as its signal would reach listeners before the prize
        // is granted. Callers send the update themselves, as UIBattlePass::Claim does.
        BattlePassProvider::SetProgress(progress_);
        reward->Grant();
    }
    emit OnBattlePassRewardClaimed(*reward);
    return true;
}

bool BattlePassManager::IsInBattlePass(const QString& skinName) const {
    return !HasEnded() &&
           FindOffer([&](const Reward& reward) { return reward.Type == RewardType::Skin && reward.Name == skinName; });
}

int BattlePassManager::LevelOfSkin(const QString& skinName) const {
    const std::vector<BattlePassTier>& tiers = Tiers();
    // Levels count from 1 and tiers from 0, so a skin in the first tier gives 1 and leaves 0 free
    // to mean none.
    for (std::size_t level = 1; level <= tiers.size(); ++level) {
        for (const auto* reward : {&tiers[level - 1].FreeReward, &tiers[level - 1].PremiumReward}) {
            if (*reward && (*reward)->Type == RewardType::Skin && (*reward)->Name == skinName)
                return static_cast<int>(level);
        }
    }
    return 0;
}

void BattlePassManager::LoadProgress() {
    const auto stored = BattlePassProvider::GetProgress();
    const bool sameSeason = stored && stored->BattlePassID == database_.BattlePassID;
    // Progress from another season is dropped as a whole: experience, premium pass and claims all
    // start from their defaults.
    progress_ = sameSeason ? *stored : BattlePassProgress{.BattlePassID = database_.BattlePassID};
    progress_.CurrentXP = std::max(progress_.CurrentXP, Threshold(1));
}

std::vector<Reward> BattlePassManager::GetRewards(std::optional<Reward> BattlePassTier::* track) const {
    std::vector<Reward> rewards;
    for (const BattlePassTier& tier : Tiers()) {
        if (!(tier.*track)) continue;
        // This is a copy, so the status set below never reaches the database.
        Reward& reward = rewards.emplace_back(*(tier.*track));
        reward.Status = GetRewardStatus(reward.ID);
        // Ownership counts at any experience, even for a tier not yet reached.
        // UIBattlePass::CellOf takes that back for display.
        if (reward.Status != RewardStatus::Received && reward.IsOwned()) {
            reward.Status = RewardStatus::Received;
            reward.IsOwnedElsewhere = true;
        }
    }
    return rewards;
}

std::optional<BattlePassManager::Offer> BattlePassManager::FindOffer(
    const std::function<bool(const Reward&)>& matches) const {
    for (const BattlePassTier& tier : Tiers()) {
        // The list holds addresses because a braced list of optionals would hold copies, and the
        // returned offer would then point into one that is gone.
        for (const auto* reward : {&tier.FreeReward, &tier.PremiumReward}) {
            if (*reward && matches(**reward)) return Offer{&**reward, tier.XpRequired};
        }
    }
    return std::nullopt;
}

void BattlePassManager::SaveAndAnnounce() {
    // Saving comes first, so a listener that reads the stored progress finds the new state.
    BattlePassProvider::SetProgress(progress_);
    InvokeBattlePassUpdate();
}

}  // namespace zovu::client

#include "moc_BattlePassManager.cpp"
