#pragma once

#include <functional>
#include <ostream>

#include "simulation/headless/PlayerScript.h"
#include "simulation/schema/Globals.h"

namespace zovu::lockstep {

void PrintTo(Fixed64 value, std::ostream* stream);
void PrintTo(EntityHandle entity, std::ostream* stream);

}  // namespace zovu::lockstep

namespace zovu::simulation {

/// The game's real content, loaded once.
AssetDatabase& TestAssets();

/// A match with all the real systems, in which a test plays every player by hand. It keeps every event and log line.
class TestMatch {
public:
    /// `map` is the name of a real map, or a map file's text, which may use the shared assets.
    explicit TestMatch(std::string_view map, int seed = 1);

    SimFrame& Frame() { return frame_; }
    GameState State() const { return GlobalsOf(frame_).GameController.State; }
    /// The entity of the map's node with this path.
    EntityHandle Node(std::string_view path) const;

    // Each of these plays the ticks that it needs.
    void Connect(PlayerSlot player, const RuntimePlayer& data = {});
    /// Connects and spawns. Returns the character.
    EntityHandle Join(PlayerSlot player, const RuntimePlayer& data = {});
    void Leave(PlayerSlot player);
    template <std::derived_from<SimCommand> T>
    void Command(PlayerSlot player, const T& command) {
        Hands(player).Send(command);
        Step();
    }

    /// What is held here stays held for all ticks of the next `Step` or `StepUntil`.
    PlayerHands& Hands(PlayerSlot player) { return hands_.at(player.Index()); }
    void Step(int ticks = 1);
    /// Returns how many ticks it took, or nothing if the condition did not come true.
    std::optional<int> StepUntil(const std::function<bool()>& condition, int maxTicks = 60 * kTicksPerSecond);

    template <class Event>
    std::vector<Event> Events() {
        std::vector<Event> events;
        for (size_t i = 0; i < simulation_.Events().Count(); ++i) {
            if (const Event* event = simulation_.Events()[i].As<Event>()) events.push_back(*event);
        }
        return events;
    }
    template <class Event>
    int Count() {
        return static_cast<int>(Events<Event>().size());
    }
    /// One field of each event of a kind.
    template <class Event, class Field>
    std::vector<Field> Values(Field Event::* field) {
        std::vector<Field> values;
        for (const Event& event : Events<Event>()) values.push_back(event.*field);
        return values;
    }
    /// The names of all events, in order.
    std::vector<std::string> EventNames();
    void ClearEvents() { simulation_.Events().Clear(); }

    std::vector<std::string> Log;

private:
    Simulation simulation_;
    SimFrame frame_;
    std::array<PlayerHands, kMaxPlayers> hands_;
    TickInput input_;
};

}  // namespace zovu::simulation
