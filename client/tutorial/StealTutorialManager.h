#pragma once

#include <QPointer>
#include <memory>

#include "client/tutorial/MemeTargetHandler.h"
#include "client/tutorial/PathTargetArrow.h"
#include "client/tutorial/TutorialController.h"
#include "client/tutorial/TutorialState.h"

namespace zovu::client {

class BaseTutorialDataHolder;
class Interactable;

/// The Steal tutorial: the movement basics, then waiting for a meme that the player can pay for, walking to it,
/// buying it, locking the base and rebirthing. It resumes at the saved step and never shows again once completed or
/// skipped. Until the intro is over, the game runs and the player's view is there, it shows nothing.
class StealTutorialManager : public engine::Component {
    Q_OBJECT

public:
    struct Settings {
        QString TutorialId = "Steal";
        ZOVU_RECORD(Settings, TutorialId)
    };

    StealTutorialManager() = default;
    explicit StealTutorialManager(const Settings& settings) : settings_(settings) {}

    static constexpr const char* kTutorialId = "Steal";

    const TutorialState* State() const { return state_.get(); }
    TutorialController* Controller() const { return controller_.get(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Start();
    void Subscribe();
    /// Also stops listening, as the tutorial will not show again.
    void Finish();
    void GiveBackButtons();

    void HandleBalanceChanged();
    void HandleSaveUpdated();
    void HandleInteractableChanged(Interactable* target);
    void HandleButtonVisibility(bool visible, Interactable* target);
    bool IsTargetOnButton(Interactable* target) const;
    /// The tutorial's zones of the local player's base; null while the player has none.
    BaseTutorialDataHolder* FindBaseTargets() const;

    Settings settings_;
    std::unique_ptr<TutorialState> state_;
    std::unique_ptr<TutorialPathTargetManager> arrow_;
    std::unique_ptr<MemeTargetHandler> memes_;
    std::unique_ptr<TutorialController> controller_;
    /// The owner of every subscription, which are all gone with it.
    QPointer<QObject> listening_;
    bool isWaitingToStart_ = false;
};

}  // namespace zovu::client
