#pragma once

namespace zovu::lockstep {

class SimFrame;

/// A rule of the game. One object serves every frame of a session, predicted or rolled back, so it may keep only what
/// follows from the map. `OnInit` runs on every peer, also on one that goes on from a snapshot.
class SimSystem {
public:
    virtual ~SimSystem() = default;

    virtual void OnInit(SimFrame& /*frame*/) {}
    virtual void Update(SimFrame& /*frame*/) {}
    virtual void OnDisabled(SimFrame& /*frame*/) {}
};

class SignalsOnlySystem : public SimSystem {
public:
    void Update(SimFrame& /*frame*/) final {}
};

/// Holds a position in the system list and does nothing.
class IdleSystem final : public SignalsOnlySystem {};

}  // namespace zovu::lockstep
