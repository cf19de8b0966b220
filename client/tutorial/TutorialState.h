#pragma once

#include <QObject>

#include "client/tutorial/TutorialType.h"

namespace zovu::client {

/// The progress of one tutorial, kept in the preferences under its id: the last step that was set, and whether it
/// was completed or skipped, after which it never shows again. The flags live only as long as the scene.
class TutorialState : public QObject {
    Q_OBJECT

public:
    /// An empty id is the scene's name.
    TutorialState(const QString& tutorialId, const QString& sceneName);

    const QString& Id() const { return id_; }
    bool IsTutorialActive() const { return isActive_ && !isDisabledByPrefs_; }
    bool IsInitialized() const { return isInitialized_; }
    void SetInitialized() { isInitialized_ = true; }

    TutorialType CurrentStep() const { return currentStep_; }
    TutorialType SavedStep() const { return savedStep_; }
    /// Also the saved step.
    void SetCurrentStep(TutorialType step);

    void CompleteTutorial();
    void SkipTutorial();

    bool IsItemPurchased() const { return isItemPurchased_; }
    void SetItemPurchased();
    bool IsBaseBlocked() const { return isBaseBlocked_; }
    void SetBaseBlocked(bool blocked);
    bool IsRebirthWindowOpened() const { return isRebirthWindowOpened_; }
    /// Only while the step is to open the window.
    void SetRebirthWindowOpened();
    bool IsRebirthCompleted() const { return isRebirthCompleted_; }
    void SetRebirthCompleted();
    void ResetRebirthFlags();

    /// Asks the checker only when the store has changed since.
    bool AreRebirthRequirementsMet();
    void InvalidateRebirthRequirementsCache();

    static QString CompletedKey(const QString& tutorialId) { return "TutorialCompleted_" + tutorialId; }
    static QString StepKey(const QString& tutorialId) { return "Tutorial_" + tutorialId + "_Step"; }

signals:
    void OnTutorialCompleted();
    void OnTutorialSkipped();

private:
    void Finish();

    QString id_;
    bool isDisabledByPrefs_ = false;
    bool isActive_ = false;
    bool isInitialized_ = false;
    bool isItemPurchased_ = false;
    bool isBaseBlocked_ = false;
    bool isRebirthWindowOpened_ = false;
    bool isRebirthCompleted_ = false;
    bool areRebirthRequirementsMet_ = false;
    bool areRebirthRequirementsChecked_ = false;
    TutorialType currentStep_ = TutorialType::None;
    TutorialType savedStep_ = TutorialType::None;
};

}  // namespace zovu::client
