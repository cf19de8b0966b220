#include "tests/simulation/support/TestMatch.h"

#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/match/MatchCommands.h"

namespace zovu::lockstep {

void PrintTo(Fixed64 value, std::ostream* stream) {
    *stream << ToString(value);
}

void PrintTo(EntityHandle entity, std::ostream* stream) {
    *stream << ToString(entity);
}

}  // namespace zovu::lockstep

namespace zovu::simulation {
namespace {

const SceneMap& MapOf(std::string_view map) {
    if (!map.starts_with('{')) return TestAssets().LoadMap(map);
    const std::string name = fmt::format("Test{:x}", AssetIdOf(map));
    const auto* loaded = TestAssets().FindNamed<SceneMap>(name);
    return loaded ? *loaded : TestAssets().AddMap(name, map);
}

}  // namespace

AssetDatabase& TestAssets() {
    static AssetDatabase assets(GameSchema(), DefaultContentFolder());
    return assets;
}

TestMatch::TestMatch(std::string_view map, int seed)
    : simulation_(TestAssets(), {.Seed = seed, .Map = RefTo(MapOf(map))},
                  [this](SimLogLevel, std::string_view line) { Log.emplace_back(line); }),
      frame_(simulation_) {
    simulation_.Initialize(frame_);
}

EntityHandle TestMatch::Node(std::string_view path) const {
    const int node = frame_.Map().FindNodes(path).at(0);
    for (auto [entity, origin] : frame_.Each<EntityOrigin>()) {
        if (origin.MapNode == node) return entity;
    }
    return {};
}

void TestMatch::Connect(PlayerSlot player, const RuntimePlayer& data) {
    input_.Players.at(player.Index()) = {.IsPresent = true, .PlayerData = GameSchema().EncodePlayerData(data)};
    Step();
}

EntityHandle TestMatch::Join(PlayerSlot player, const RuntimePlayer& data) {
    Connect(player, data);
    Command(player, CommandSpawnPlayerCharacter{.PlayerRef = player});
    return CharacterOf(frame_, player);
}

void TestMatch::Leave(PlayerSlot player) {
    input_.Players.at(player.Index()) = {};
    Step();
}

void TestMatch::Step(int ticks) {
    StepUntil([] { return false; }, ticks);
}

std::optional<int> TestMatch::StepUntil(const std::function<bool()>& condition, int maxTicks) {
    for (int tick = 1; tick <= maxTicks; ++tick) {
        for (int index = 0; index < kMaxPlayers; ++index) {
            PlayerTick taken = hands_[index].TakeTick();
            if (tick == 1) input_.Players[index].Input = taken.Input;
            input_.Players[index].Command = std::move(taken.Command);
        }
        simulation_.Step(frame_, input_);
        for (PlayerTick& player : input_.Players) player.PlayerData.clear();
        if (condition()) return tick;
    }
    return std::nullopt;
}

std::vector<std::string> TestMatch::EventNames() {
    std::vector<std::string> names;
    const EventQueue& events = simulation_.Events();
    for (size_t i = 0; i < events.Count(); ++i) names.emplace_back(GameSchema().Events[events[i].Id].Type->Name);
    return names;
}

}  // namespace zovu::simulation
