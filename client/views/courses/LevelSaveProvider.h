#pragma once

#include "client/views/levels/LevelSave.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

class LevelTimer;

/// Keeps the save of the running course: each new checkpoint, the time when the run is left, and the record when it
/// is finished.
class LevelSaveProvider : public engine::Component {
public:
    /// Loads the save, and sets the run's timer to its time. Call it before the checkpoint counter's Initialize.
    void Initialize();

    /// One of the level's checkpoints, whatever was saved, or -1.
    int CheckPoint() const { return save_.CheckPoint; }

private:
    void OnDestroy() override;

    void SaveRespawnPoint(int visits);
    void ApplyRecordAndReset();

    QString saveKey_;
    LevelSave save_;
    LevelTimer* timer_ = nullptr;  // on the same object
    bool isUnderway_ = false;
};

}  // namespace zovu::client
