#pragma once

#include <optional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// The client's copy of the luck level that all players share.
class StealServerLuckManager : public engine::Component, public engine::SceneSingleton<StealServerLuckManager> {
    Q_OBJECT

public:
    int LuckLevel() const { return luckLevel_.value_or(0); }

signals:
    /// Also when the level is first known.
    void OnLuckLevelChanged(int level);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetLuckLevel(int level);

    std::optional<int> luckLevel_;
};

}  // namespace zovu::client
