#pragma once

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Books the battle-pass experience that is earned in a match.
class BattlePassXPProvider : public engine::Component, public engine::SceneSingleton<BattlePassXPProvider> {
    Q_OBJECT

public:
    void GainXP(int amount);

signals:
    void OnBattlePassLevelChanged(int level);

private:
    void OnCreate() override;

    int currentLevel_ = 0;
};

}  // namespace zovu::client
