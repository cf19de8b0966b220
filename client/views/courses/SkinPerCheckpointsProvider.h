#pragma once

#include "client/views/courses/SkinPerRespawnSaveProvider.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {
class JsonReader;
}

namespace zovu::client {

struct VariantData;

struct SkinPerCheckpointsConfig {
    int VisitsCountToTakeOfferForSkin = 9;
    int StepToShow = 3;  // checkpoints from one showing of the panel to the next
    ZOVU_RECORD(SkinPerCheckpointsConfig, VisitsCountToTakeOfferForSkin, StepToShow)

    void Validate(const engine::JsonReader& json) const;
};

/// Counts checkpoints towards a skin that the player does not own, and says when to show how far that has got.
class SkinPerCheckpointsProvider : public engine::Component {
    Q_OBJECT

public:
    using Settings = SkinPerCheckpointsConfig;

    explicit SkinPerCheckpointsProvider(const Settings& config) : config_(config) {}

    /// Call it after the checkpoint counter's Initialize, whose first announcement is no visit.
    void Initialize();

    /// Null once there is no skin left to offer.
    const VariantData* SkinData() const { return skin_; }
    int CheckPointsCounter() const { return skin_ ? save_.CountOfReachedCheckpoints() : 0; }
    int CheckPointsLeft() const { return std::max(config_.VisitsCountToTakeOfferForSkin - CheckPointsCounter(), 0); }
    bool IsFull() const { return CheckPointsLeft() == 0; }
    /// Goes past 1 while a full offer is left unanswered.
    float FillPercentage() const;

    void AddVisit();

    /// Both go on to another skin. One that is denied may be drawn again.
    void TakeSkin(bool apply);
    void DenySkin() { SelectNewSkin(); }

signals:
    void CanBeShow();

private:
    void SelectNewSkin();

    SkinPerCheckpointsConfig config_;
    SkinPerRespawnSaveProvider save_;
    const VariantData* skin_ = nullptr;
};

}  // namespace zovu::client
