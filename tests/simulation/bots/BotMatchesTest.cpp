// Bots on the real maps. ZOVU_BOT_SEEDS=20 plays that many matches on each map to their end, and prints the figures.

#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/headless/HeadlessMatch.h"
#include "simulation/headless/PlayerScript.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameController.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "simulation/schema/modes/TeamComponents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

constexpr PlayerSlot kIdler(0);
constexpr PlayerSlot kLeaver(1);
constexpr int kStuckTicks = 20 * kTicksPerSecond;
// Bounds the loop for a match that never reaches its end.
constexpr int kLongestMatch = 300 * kTicksPerSecond;
constexpr Fixed64 kStuckRadius = 2;

// Goals of either team count. The map must have the score singleton, as it is dereferenced
// unchecked, so this fits only maps with goals.
bool ScoredAGoal(const SimFrame& frame) {
    const SoccerPoints& score = *frame.FindSingleton<SoccerPoints>();
    return score.BlueTeamPoints + score.RedTeamPoints > 0;
}

// Looks only at receivers that belong to a bot, so points of the idle player don't count.
bool WonOnPoints(const SimFrame& frame) {
    for (auto [bot, agent, receiver] : frame.Each<BotStateMachineAgent, KingRingReceiver>()) {
        if (receiver.Points >= KingOfTheHillConfigOf(frame).PointsToWinn) return true;
    }
    return false;
}

bool ReachedTheFinish(const SimFrame& frame) {
    const auto finished = frame.Each<BotStateMachineAgent, Finished>();
    return finished.begin() != finished.end();
}

// Needs the idler dead and at least one bot alive at the same moment. If the last bots fall in the
// same tick as the idler, this is no success.
bool OutlastedTheIdler(const SimFrame& frame) {
    if (!IsDead(frame, CharacterOf(frame, kIdler))) return false;
    for (auto [bot, agent] : frame.Each<BotStateMachineAgent>()) {
        if (!IsDead(frame, bot)) return true;
    }
    return false;
}

struct BotMap {
    const char* Name;
    bool (*HaveBotsSucceeded)(const SimFrame&);
};

constexpr BotMap kMaps[] = {
    {"CourseCandy", ReachedTheFinish},   {"CourseLava", ReachedTheFinish}, {"Gauntlet", ReachedTheFinish},
    {"FallingFloor", OutlastedTheIdler}, {"Football", ScoredAGoal},        {"Hockey", ScoredAGoal},
    {"KartRace", ReachedTheFinish},      {"KingOfTheHill", WonOnPoints},
};

class IdleScript final : public PlayerScript {
public:
    // The seed doesn't matter, since Play draws no random numbers and presses nothing.
    explicit IdleScript(PlayerSlot player) : PlayerScript(player, SimRandom::FromSeed(0)) {}
    void Play(const SimFrame&, EntityHandle, PlayerHands&) override {}
};

/// Finds the longest time for which a bot that has somewhere to go stays on one spot.
class StuckWatch {
public:
    // Must be called once after every step, because it counts calls as ticks.
    void Observe(const SimFrame& frame) {
        for (auto [bot, agent, transform] : frame.Each<BotStateMachineAgent, EntityTransform>()) {
            Stay& stay = stays_[bot];
            const bool hasMoved = (transform.Position - stay.Spot).Horizontal().Length() > kStuckRadius;
            // Spot is where the stay began, not the last position, so a bot that circles or creeps
            // within the radius of 2 still counts as staying. A bot seen for the first time starts
            // from a default entry, and it makes no difference whether this line resets it, as the
            // count is 0 either way.
            if (hasMoved || MayRest(frame, bot)) stay = {transform.Position};
            // Kept as a copy, so the longest stay survives when the bot moves on and its own entry
            // is reset.
            if (++stay.Ticks > Longest.Ticks) Longest = stay;
        }
    }

    struct Stay {
        FixedVector3 Spot;
        int Ticks = 0;
    } Longest;

private:
    // Standing still is fine while the match isn't running, after death or the finish, and inside
    // the king's ring, where staying is the aim. The receiver is looked up with Find because not
    // every bot need have one.
    static bool MayRest(const SimFrame& frame, EntityHandle bot) {
        const auto* receiver = frame.Find<KingRingReceiver>(bot);
        return GlobalsOf(frame).GameController.State != GameState::Running || IsDead(frame, bot) ||
               frame.Has<Finished>(bot) || (receiver && receiver->InKingRing);
    }

    std::map<EntityHandle, Stay> stays_;
};

class BotMatches : public testing::TestWithParam<BotMap> {};

TEST_P(BotMatches, BotsReachTheGoalAgainstAnIdlePlayerAndNoneGetsStuck) {
    const char* survey = std::getenv("ZOVU_BOT_SEEDS");
    // Two seeds by default keep the test short; the variable turns it into a survey that plays
    // each match on to its end or the time limit.
    const int seeds = survey ? std::atoi(survey) : 2;
    int successes = 0;
    int ticksToSuccess = 0;
    int longestStay = 0;

    for (int seed = 1; seed <= seeds; ++seed) {
        HeadlessMatch match(TestAssets(), GetParam().Name, seed, 0);
        match.Join(kIdler, std::make_unique<IdleScript>(kIdler));
        const SimFrame& frame = match.Frame();
        StuckWatch watch;
        std::optional<int> success;
        for (int tick = 0; tick < kLongestMatch && GlobalsOf(frame).GameController.State != GameState::Ended; ++tick) {
            match.Step();
            watch.Observe(frame);
            if (!success && GetParam().HaveBotsSucceeded(frame)) success = tick;
            // Success alone doesn't stop the match: it runs past 20 + 5 = 25 seconds, so that a
            // bot stuck from early on has time to reach the 20-second limit.
            if (success && !survey && tick > kStuckTicks + 5 * kTicksPerSecond) break;
        }

        const FixedVector3& spot = watch.Longest.Spot;
        EXPECT_LT(watch.Longest.Ticks, kStuckTicks)
            << "seed " << seed << ", at " << spot.X.ToFloat() << ", " << spot.Y.ToFloat() << ", " << spot.Z.ToFloat();
        successes += success.has_value();
        ticksToSuccess += success.value_or(0);
        longestStay = std::max(longestStay, watch.Longest.Ticks);
    }

    // Allows one failure in ten, rounded down: with 2 seeds both must succeed, with 20 seeds 18
    // are enough.
    EXPECT_GE(successes, seeds - seeds / 10);
    if (survey) {
        fmt::print("{}: {} of {}, after {} s on average; the longest stay on one spot is {:.1f} s\n", GetParam().Name,
                   successes, seeds, ticksToSuccess / std::max(successes, 1) / kTicksPerSecond,
                   static_cast<double>(longestStay) / kTicksPerSecond);
    }
}

TEST_P(BotMatches, ALeaversCharacterPlaysOnAsABot) {
    HeadlessMatch match(TestAssets(), GetParam().Name, 1, 0);
    for (const PlayerSlot player : {kIdler, kLeaver}) match.Join(player, std::make_unique<IdleScript>(player));
    const SimFrame& frame = match.Frame();
    for (int tick = 0; tick < 4 * kTicksPerSecond; ++tick) match.Step();
    // Looked up before the player leaves, so the checks below follow the same entity and would not
    // accept a replacement.
    const EntityHandle character = CharacterOf(frame, kLeaver);
    const FixedVector3 start = frame.Get<EntityTransform>(character).Position;

    match.Leave(kLeaver);
    const auto hasSetOff = [&] {
        return (frame.Get<EntityTransform>(character).Position - start).Horizontal().Length() > 5;
    };
    // Runs for at least one second even if the character moves at once, then stops as soon as it
    // is more than 5 away from its start, or gives up after 20 seconds.
    for (int tick = 0; tick < kTicksPerSecond || (tick < kStuckTicks && !hasSetOff()); ++tick) match.Step();

    EXPECT_FALSE(frame.Has<PlayerLink>(character));
    EXPECT_TRUE(hasSetOff());
}

// The map's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EveryMap, BotMatches, testing::ValuesIn(kMaps),
                         [](const auto& map) { return map.param.Name; });

}  // namespace
}  // namespace zovu::simulation
