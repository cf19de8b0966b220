/*
 * Holds the progress of one tutorial: the step and the completed mark go to the preferences, the
 * other flags stay in memory. The constructor loads both stored values, and from then on each
 * method below first checks IsTutorialActive, so a finished tutorial ignores further changes.
 * Completing and skipping store the same mark and differ only in the signal.
 */
#include "client/tutorial/TutorialState.h"

#include "client/shell/save/PrefsManager.h"
#include "client/tutorial/RebirthRequirementsChecker.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

TutorialState::TutorialState(const QString& tutorialId, const QString& sceneName)
    : id_(tutorialId.isEmpty() ? sceneName : tutorialId) {
    isDisabledByPrefs_ = PrefsManager::GetInt(CompletedKey(id_)) == 1;
    // Read even for a finished tutorial, whose SavedStep therefore still tells where it stood
    // while CurrentStep stays None. The number is the enumeration's value, so 130 comes back as
    // StealLockBase.
    savedStep_ = static_cast<TutorialType>(PrefsManager::GetInt(StepKey(id_)));
    if (isDisabledByPrefs_) return;
    currentStep_ = savedStep_;
    isActive_ = true;
}

void TutorialState::SetCurrentStep(TutorialType step) {
    if (!IsTutorialActive()) return;
    currentStep_ = savedStep_ = step;
    // Written out at every step, so the next run can resume from it.
    PrefsManager::SetInt(StepKey(id_), static_cast<int>(step));
    PrefsManager::Save();
}

void TutorialState::CompleteTutorial() {
    if (!IsTutorialActive()) return;
    // Comes before the signal, so that listeners already see the tutorial as inactive and a
    // repeated call from one of them returns at the check above.
    Finish();
    emit OnTutorialCompleted();
}

void TutorialState::SkipTutorial() {
    if (!IsTutorialActive()) return;
    Finish();
    emit OnTutorialSkipped();
}

void TutorialState::Finish() {
    isActive_ = false;
    PrefsManager::SetInt(CompletedKey(id_), 1);
    PrefsManager::Save();
}

void TutorialState::SetItemPurchased() {
    if (IsTutorialActive()) isItemPurchased_ = true;
}

void TutorialState::SetBaseBlocked(bool blocked) {
    if (IsTutorialActive()) isBaseBlocked_ = blocked;
}

void TutorialState::SetRebirthWindowOpened() {
    // A window opened during another step does not count towards this one.
    if (IsTutorialActive() && currentStep_ == TutorialType::StealOpenRebirthWindow) isRebirthWindowOpened_ = true;
}

void TutorialState::SetRebirthCompleted() {
    if (IsTutorialActive()) isRebirthCompleted_ = true;
}

void TutorialState::ResetRebirthFlags() {
    if (!IsTutorialActive()) return;
    // Dropping the checked flag is enough to make the old answer unused: AreRebirthRequirementsMet
    // asks again before it returns it.
    isRebirthWindowOpened_ = isRebirthCompleted_ = areRebirthRequirementsChecked_ = false;
}

bool TutorialState::AreRebirthRequirementsMet() {
    if (!IsTutorialActive()) return false;
    if (!areRebirthRequirementsChecked_) {
        areRebirthRequirementsMet_ = RebirthRequirementsChecker::AreRebirthRequirementsMet();
        areRebirthRequirementsChecked_ = true;
        Log::Info("[TutorialState] Checking rebirth requirements: {}", areRebirthRequirementsMet_ ? "True" : "False");
    }
    return areRebirthRequirementsMet_;
}

void TutorialState::InvalidateRebirthRequirementsCache() {
    if (!IsTutorialActive()) return;
    // Logs only when there was a cached answer to drop, so repeated calls stay quiet.
    if (!std::exchange(areRebirthRequirementsChecked_, false)) return;
    Log::Info("[TutorialState] Rebirth requirements cache invalidated");
}

}  // namespace zovu::client

#include "moc_TutorialState.cpp"
