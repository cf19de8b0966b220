#pragma once

#include <QString>

#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct SkinPerRespawnSave {
    QString SkinName;                   // of the skin on offer
    int CountOfReachedCheckpoints = 0;  // since it was chosen
    ZOVU_RECORD(SkinPerRespawnSave, SkinName, CountOfReachedCheckpoints)
};

/// Keeps the progress towards the checkpoints' skin from run to run and level to level. Each change reaches the disk
/// at once.
class SkinPerRespawnSaveProvider {
public:
    static constexpr const char* kSaveKey = "SkinPerRespawns";

    /// A record that cannot be read counts as none.
    void Initialize();

    const QString& SkinName() const { return save_.SkinName; }
    int CountOfReachedCheckpoints() const { return save_.CountOfReachedCheckpoints; }

    void AddCheckPoint();
    /// Starts the count anew.
    void SetSkin(const QString& skinName);

private:
    void Save() const;

    SkinPerRespawnSave save_;
};

}  // namespace zovu::client
