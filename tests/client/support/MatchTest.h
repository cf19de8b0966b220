#pragma once

#include <memory>
#include <optional>

#include <QVector3D>

#include "client/session/character/PlayerView.h"
#include "simulation/headless/PlayerScript.h"
#include "tests/client/support/GameTest.h"

namespace zovu::simulation {
class ScriptedTickSource;
}

namespace zovu::client {

/// The real game in a match. Each `Play` boots unless the game runs already, skips the intro, and returns once the
/// local character is there and the match is running.
class MatchTest : public GameTest {
protected:
    /// The name of the map and of the scene that `WriteYard` makes.
    static constexpr const char* kYard = "Yard";

    void Play(const QString& map);
    /// As from the connection menu, with the saved progress in the join data. The opponents play the map's usual
    /// script, and their ticks come from the test, not from a relay.
    void PlayOnline(const QString& map, int opponents = 0);
    void PlayYard(const QByteArray& nodes = {});

    /// A flat course of 60 by 60 metres that starts at the origin, facing +Z. `nodes` are further elements of its
    /// "Nodes", `settings` further fields of its "Settings", and its scene is the prefab.
    void WriteYard(const QByteArray& nodes = {}, const QByteArray& settings = {},
                   const QByteArray& prefab = "modes/Soccer");
    /// These two stop at the start of the intro.
    void Enter(const QString& map);
    void EnterOnline(const QString& map);
    void AwaitRunning();
    /// Online only: the next free slot joins. Without a script it plays the map's usual one.
    lockstep::PlayerSlot AddOpponent(std::unique_ptr<simulation::PlayerScript> script = nullptr);
    /// The same for one that stands where it is put. Returns once its character has a view.
    PlayerView& AddIdleOpponent(const QVector3D& position, const std::string& name = "Idle");
    /// Online only: from now on the local player's ticks are verified so many ticks late, so others are mispredicted.
    void SetLatency(int ticks);
    /// Online only: the verified ticks go on without the local player, as if the relay had given it up.
    void DropLocalPlayer();

    PlayerView& Player();
    /// The verified frame. What a test writes to it holds from the next tick on.
    lockstep::SimFrame& Frame();
    /// Moves the local character; with a yaw, it and the camera face that way.
    void Teleport(const QVector3D& position, std::optional<float> yaw = std::nullopt);
    /// Turns the camera to the point and holds W until the character is within half a metre of it on the ground plan.
    [[nodiscard]] bool WalkTo(const QVector3D& point, double maxSeconds = 10);

    void BootIfNeeded();

    /// The local player's, in the online matches that start from now on.
    std::string nickname_;

private:
    simulation::ScriptedTickSource* source_ = nullptr;
};

}  // namespace zovu::client
