#pragma once

#include <QPointer>
#include <vector>

#include "client/tutorial/TutorialZone.h"

namespace zovu::client {

class BaseTutorialDataHolder;
class MemeTargetHandler;
class TutorialPathTargetManager;
class TutorialState;

/// Walks the zones of a saved tutorial: which step is on, when it is done, and where it goes back to when the
/// situation changes under the player.
class TutorialController {
public:
    TutorialController(std::vector<TutorialZone*> zones, TutorialState& state, MemeTargetHandler& memes,
                       TutorialPathTargetManager& arrow);

    void Initialize();
    void UpdateTutorialProgress();

    void SetTutorial(TutorialType type, engine::SceneObject* pathTarget);
    /// To the first zone of the type, if there is one.
    void GoToType(TutorialType type);
    /// The same, but to this target.
    void GoToType(TutorialType type, engine::SceneObject* pathTarget);
    void StepBackTo(TutorialType type) { GoToType(type); }
    /// Back to the check of the requirements, if the rebirth steps have lost them.
    void ReturnToRebirthRequirementsCheck();
    /// Back to waiting for a meme, or to walking to another, once the target cannot be bought.
    void StepBackFromLostTarget();

    void CompleteTutorial();
    void SkipTutorial();

    TutorialZone* ActiveZone() const { return activeZone_; }

    /// The local player's base, whose own zones stand in for the map's for the steps that take place there. Null
    /// for none: the map's zones serve then.
    void SetBaseTutorialTargets(BaseTutorialDataHolder* holder);

private:
    bool IsCompleted(TutorialZone& zone);
    void MakeActive(int index);
    void PointAtTarget();
    TutorialZone* FirstZoneOf(TutorialType type, int* index = nullptr) const;
    void Clear();

    std::vector<QPointer<TutorialZone>> zones_;
    TutorialState& state_;
    MemeTargetHandler& memes_;
    TutorialPathTargetManager& arrow_;
    QPointer<BaseTutorialDataHolder> baseTargets_;
    int activeIndex_ = -1;
    QPointer<TutorialZone> activeZone_;
};

}  // namespace zovu::client
