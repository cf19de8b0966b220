#pragma once

#include <QDateTime>

#include "client/reward/windows/BaseWindowController.h"
#include "platform/engine/text/Term.h"

namespace zovu::client::reward::windows {

/// A ratio as a whole percentage in the current language's percent form: 0.256 is "26%" in English.
engine::Term PercentTerm(float ratio);

/// Warns that the player clicks on too many ads: the current ratio, the warning threshold and the block threshold.
class AdClickWarningWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Description)

public:
    void SetRatios(float currentRatio, float thresholdRatio, float blockThresholdRatio);

    QString descriptionTerm = "AdClickWarning.Description";
};

/// Says that ads are blocked for clicking too much: the current ratio and the block threshold. The block's end is
/// never shown.
class AdClickBlockWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Description)

public:
    void Initialize(std::optional<QDateTime> blockUntil, float currentRatio, float blockThresholdRatio);

    QString descriptionTerm = "AdClickBlock.Description";
};

/// Opens the warning whenever the tracker raises one; while it shows, only its numbers change.
class AdClickWarningWindowController : public WindowController<AdClickWarningWindowView> {
    Q_OBJECT

public:
    engine::Task<> ShowAsync(float currentRatio, float thresholdRatio, float blockThresholdRatio);

private:
    void OnStart() override;
};

/// Opens the block window whenever the tracker reports a block; while it shows, only its numbers change.
class AdClickBlockWindowController : public WindowController<AdClickBlockWindowView> {
    Q_OBJECT

public:
    /// The numbers come through the view's `Initialize`.
    engine::Task<> ShowAsync();

private:
    void OnStart() override;
};

}  // namespace zovu::client::reward::windows
