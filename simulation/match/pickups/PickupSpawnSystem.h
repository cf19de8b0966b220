#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {

/// Scatters pickups over a map's areas, and replaces taken ones on a timer. `Spawner` is the singleton that counts
/// them.
template <class Spawner>
class PickupSpawnSystem : public SimSystem {
public:
    void OnInit(SimFrame& frame) override {
        auto* spawner = frame.FindSingleton<Spawner>();
        if (!spawner || !IsActiveGameMode(frame)) return frame.DisableSystem(*this);

        const auto& config = frame.Asset(spawner->Config);
        for (int i = 0; i < config.InitialNumber; ++i) TrySpawn(frame, *spawner);
        spawner->MaxNumber = config.MaxNumber;
    }

    void Update(SimFrame& frame) override {
        // A snapshot from a peer may lack the counter; then nothing is replaced.
        Spawner* found = frame.FindSingleton<Spawner>();
        if (!found || found->CurrentNumber >= found->MaxNumber) return;
        Spawner& spawner = *found;

        spawner.SpawnTimer += frame.DeltaTime();
        if (spawner.SpawnTimer < frame.Asset(spawner.Config).SpawnInterval) return;
        spawner.SpawnTimer = 0;
        // A map that runs out of room asks for fewer.
        if (!TrySpawn(frame, spawner)) --spawner.MaxNumber;
    }

protected:
    /// `kind` names the pickup in the log.
    explicit PickupSpawnSystem(std::string_view kind) : kind_(kind) {}

    virtual bool IsActiveGameMode(const SimFrame& frame) const = 0;
    virtual bool CanBeCreated(const SimFrame& /*frame*/, const FixedVector3& /*position*/) const { return true; }
    virtual const std::vector<SpawnArea>& Areas(const GameInitData& data) const = 0;
    virtual void SetAmount(SimFrame& frame, EntityHandle pickup, const Spawner& spawner) const = 0;

    static void Consume(SimFrame& frame, EntityHandle pickup) {
        // A pickup that the map itself placed was never counted.
        Spawner* spawner = frame.FindSingleton<Spawner>();
        if (spawner && spawner->CurrentNumber > 0) --spawner->CurrentNumber;
        frame.Destroy(pickup);
    }

private:
    bool TrySpawn(SimFrame& frame, Spawner& spawner) const {
        const auto& config = frame.Asset(spawner.Config);
        const std::vector<SpawnArea>& areas = Areas(InitDataOf(frame));
        for (int attempt = 0; attempt < config.MaxSpawnAttempts && !areas.empty(); ++attempt) {
            const SpawnArea& area = areas[frame.Random().Next(0, static_cast<int>(areas.size()))];
            const FixedVector3 position = area.GetRandomPosition(frame);
            if (!CanBeCreated(frame, position)) continue;

            const EntityHandle pickup = frame.Create(config.EntityPrototype);
            frame.Get<EntityTransform>(pickup).Position = position;
            ++spawner.CurrentNumber;
            SetAmount(frame, pickup, spawner);
            return true;
        }
        frame.Log().Warning("{} spawn attempts exceeded", kind_);
        return false;
    }

    std::string_view kind_;
};

}  // namespace zovu::simulation
