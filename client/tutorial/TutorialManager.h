#pragma once

#include <QPointer>
#include <memory>

#include "client/tutorial/PathTargetArrow.h"
#include "client/tutorial/TutorialZone.h"

namespace zovu::client {

/// The movement tutorial: move, look round, jump, sprint and hit the training dummy, one zone of the map after the
/// other. It keeps nothing, so it shows on every run of its level until it is skipped.
class TutorialManager : public engine::Component {
    Q_OBJECT

public:
    TutorialZone* ActiveZone() const { return activeZone_; }
    bool IsPunchBot() const { return isPunchBot_; }
    void SetPunchBot() { isPunchBot_ = true; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Start();
    void Activate(int index);
    void SetTutorial(TutorialType type, engine::SceneObject* target);
    bool IsArrive(const TutorialZone& zone) const;
    void Skip();
    /// The controls that the steps withheld, back for good.
    void Finish();

    std::unique_ptr<TutorialPathTargetManager> arrow_;
    std::vector<QPointer<TutorialZone>> zones_;
    int activeIndex_ = -1;
    QPointer<TutorialZone> activeZone_;
    bool isStarted_ = false;
    bool isPunchBot_ = false;
};

}  // namespace zovu::client
