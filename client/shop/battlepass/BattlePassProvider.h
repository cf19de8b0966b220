#pragma once

#include <QStringList>
#include <optional>

#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct BattlePassProgress {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;

    QString BattlePassID;
    int CurrentXP = 0;
    bool HasPremiumPass = false;
    QStringList ClaimedRewardIDs;
    ZOVU_RECORD(BattlePassProgress, BattlePassID, CurrentXP, HasPremiumPass, ClaimedRewardIDs)
};

/// Keeps the progress in the preferences.
struct BattlePassProvider {
    /// Nothing when none is stored, or when it cannot be read.
    static std::optional<BattlePassProgress> GetProgress();
    static void SetProgress(const BattlePassProgress& progress);

    /// Like SetProgress, but leaves the saving to whoever saves next.
    static void StageProgress(const BattlePassProgress& progress);
};

}  // namespace zovu::client
