#pragma once

#include <deque>
#include <functional>

#include "simulation/headless/Brawler.h"
#include "simulation/headless/steal/StealWallet.h"

namespace zovu::simulation {

/// What a scripted player brings into the match.
enum class StealSave { FirstGame, NearRebirth, FullBase };

/// Plays Steal on the ground floor, within its means: it trades up, claims, locks, raids, fights, shops and is reborn.
class StealScript final : public PlayerScript {
public:
    StealScript(PlayerSlot player, SimRandom random, StealSave save) : PlayerScript(player, random), save_(save) {}

    RuntimePlayer JoinData(const SimFrame& frame) override;
    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;

private:
    struct Turn;

    /// Goes to an entity, or with none to a place, and does something there.
    struct Errand {
        EntityHandle Entity;
        FixedVector3 Place;
        Fixed64 Reach = 0.6_fx;
        std::function<void(PlayerHands& hands)> OnArrival;
        int TicksToStay = 0;
        int TicksLeft = 15 * kTicksPerSecond;  ///< before it is given up
    };

    void RunErrand(const Turn& turn);
    void Plan(const Turn& turn);
    // Each of these returns whether it found something to do.
    bool TryRebirth(const Turn& turn);
    bool TryOpenLuckyBlock(const Turn& turn);
    bool TryTradeUp(const Turn& turn);
    bool TryRaid(const Turn& turn);
    bool TryBuyWeapon(const Turn& turn);
    void PlanHomeRound(const Turn& turn);
    void Shop(const Turn& turn);

    StealSave save_;
    StealWallet wallet_;
    int64_t reportedCash_ = 0;
    std::deque<Errand> errands_;
    Brawler brawler_;
    EntityHandle foe_;
    int ticksToFight_ = 0;
};

}  // namespace zovu::simulation
