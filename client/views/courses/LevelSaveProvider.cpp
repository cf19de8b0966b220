/*
 * Carries one course's save through a run. Initialize loads it, restores the timer and subscribes
 * to checkpoint visits and the finish, after which SaveRespawnPoint and OnDestroy write progress
 * back. Finishing reduces the save to its record and clears isUnderway_, so neither of those two
 * writes old progress over it.
 */
#include "client/views/courses/LevelSaveProvider.h"

#include "client/session/character/PlayerViewProvider.h"
#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"
#include "client/views/levels/LevelSaver.h"
#include "client/views/levels/LevelSelection.h"
#include "client/views/timers/LevelTimer.h"

namespace zovu::client {

using namespace engine;

namespace {

/// The level list's spelling of the scene. A friend's room may well be on another level than the one last selected.
QString SaveKeyOf(const QString& sceneName) {
    const auto& selection = LevelSelection::Instance();
    const bool isSelected =
        selection.SelectedMapping && selection.SelectedSceneName().compare(sceneName, Qt::CaseInsensitive) == 0;
    return isSelected ? selection.SelectedSceneName() : sceneName;
}

}  // namespace

void LevelSaveProvider::Initialize() {
    SceneObject& scene = Object().Scene();
    saveKey_ = SaveKeyOf(scene.Name());
    save_ = LevelSaver::Load(saveKey_);
    // Fits a saved index to this level. With 5 checkpoints a saved 7 becomes 4; with none, both
    // bounds are -1 and so is the result.
    save_.CheckPoint = std::clamp(save_.CheckPoint, -1, scene.Require<RespawnPointsProvider>().Count() - 1);

    timer_ = &Object().Require<LevelTimer>();
    timer_->SetValue(std::max(save_.CurrentTimeInSeconds, 0));

    connect(&scene.Require<RespawnPointsVisitsCounter>(), &RespawnPointsVisitsCounter::OnVisitRespawnPoint, this,
            &LevelSaveProvider::SaveRespawnPoint);
    connect(&scene.Require<PlayerViewProvider>(), &PlayerViewProvider::OnFinish, this,
            &LevelSaveProvider::ApplyRecordAndReset);
    isUnderway_ = true;
}

void LevelSaveProvider::OnDestroy() {
    if (!isUnderway_) return;
    save_.CurrentTimeInSeconds = timer_->Seconds();
    LevelSaver::Save(saveKey_, save_);
}

void LevelSaveProvider::SaveRespawnPoint(int visits) {
    if (!isUnderway_) return;
    // Turns a count into a zero-based index: 3 visits give 2, and 0 visits give -1, no checkpoint.
    save_.CheckPoint = visits - 1;
    LevelSaver::Save(saveKey_, save_);
}

void LevelSaveProvider::ApplyRecordAndReset() {
    isUnderway_ = false;
    const int record = save_.RecordTimeInSeconds;
    // Members not named here return to their defaults. A record of 0 or less counts as none: with
    // 35 seconds on the timer, 40 becomes 35, 30 stays, and 0 becomes 35.
    save_ = {.RecordTimeInSeconds = record > 0 ? std::min(record, timer_->Seconds()) : timer_->Seconds()};
    LevelSaver::Save(saveKey_, save_);
}

}  // namespace zovu::client
