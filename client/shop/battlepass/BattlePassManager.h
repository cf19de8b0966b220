#pragma once

#include "client/shop/battlepass/BattlePassDatabase.h"
#include "client/shop/battlepass/BattlePassProvider.h"
#include "platform/engine/core/Application.h"

namespace zovu::client {

/// The running season and the player's progress in it. Every change is saved at once.
class BattlePassManager : public QObject, public engine::Singleton<BattlePassManager> {
    Q_OBJECT

public:
    /// Runs the content's season; throws JsonError if that is bad.
    BattlePassManager();
    explicit BattlePassManager(BattlePassDatabase database);

    const engine::Term& BattlePassName() const { return database_.SeasonName; }
    /// The running season's.
    const QString& BattlePassID() const { return database_.BattlePassID; }
    const std::vector<BattlePassTier>& Tiers() const { return database_.Tiers; }

    /// Ticks until the season ends; 0 from then on.
    std::int64_t EndSeasonCountdown() const;
    bool HasEnded() const { return EndSeasonCountdown() == 0; }

    int CurrentXP() const { return progress_.CurrentXP; }
    /// The number of tiers reached, and at least 1.
    int CurrentLevel() const;
    int LevelCount() const { return static_cast<int>(Tiers().size()); }
    std::optional<int> PreviousLevel() const;
    std::optional<int> NextLevel() const;
    /// The experience gained within the level, and what the level takes; the last one takes its own threshold.
    int CurrentLevelXP() const { return CurrentXP() - Threshold(CurrentLevel()); }
    int LevelXP() const;

    /// Neither goes below the first tier's threshold.
    void GainXP(int value);
    void SetXP(int value);

    bool HasPremiumPass() const { return progress_.HasPremiumPass; }
    void BuyPremium();

    /// With their status, which does not depend on the premium pass. What the player already owns from elsewhere
    /// is listed as received and owned elsewhere, with what it is.
    std::vector<Reward> GetFreeRewards() const { return GetRewards(&BattlePassTier::FreeReward); }
    std::vector<Reward> GetPremiumRewards() const { return GetRewards(&BattlePassTier::PremiumReward); }
    bool HasUnclaimedFreeRewards() const;
    bool HasUnclaimedPremiumRewards() const;
    bool HasUnclaimedRewards() const { return HasUnclaimedFreeRewards() || HasUnclaimedPremiumRewards(); }

    RewardStatus GetRewardStatus(const QString& id) const;
    int GetXPForReward(const QString& id) const;
    const Reward* GetRewardByID(const QString& id) const;

    /// Grants a reward once. Checking the experience, the pass and the season's end is left to the caller.
    bool ClaimReward(const QString& id);

    /// Whether the running season offers this skin.
    bool IsInBattlePass(const QString& skinName) const;
    /// The level whose free or premium reward is this skin, from 1; 0 when the season has none.
    int LevelOfSkin(const QString& skinName) const;

    /// Reads the stored progress anew, without writing.
    void LoadProgress();
    void InvokeBattlePassUpdate() { emit OnBattlePassUpdated(); }

signals:
    void OnBattlePassUpdated();
    void OnBattlePassRewardClaimed(const zovu::client::Reward& reward);

private:
    struct Offer {
        const Reward* Prize;
        int XpRequired;
    };

    int Threshold(int level) const { return Tiers()[level - 1].XpRequired; }
    std::vector<Reward> GetRewards(std::optional<Reward> BattlePassTier::* track) const;

    /// The first reward that matches: by tier, the free one before the premium one.
    std::optional<Offer> FindOffer(const std::function<bool(const Reward&)>& matches) const;
    void SaveAndAnnounce();

    BattlePassDatabase database_;
    BattlePassProgress progress_;
};

}  // namespace zovu::client
