#pragma once

#include <QDateTime>

#include "client/reward/windows/BaseWindowController.h"
#include "platform/engine/text/Term.h"

namespace zovu::client::reward::windows {

/// A ratio as a whole percentage in the current language's percent form: 0.256 is "26%" in English.
engine::Term PercentTerm(float ratio);

/// The warnings about ad earnings show one at a time, the newest: the one that opens closes the others.
void CloseOtherLimitWindows(const BaseWindowView& opening);

/// Warns that the player clicks on too many ads: the current ratio, the warning threshold and the block threshold.
class AdClickWarningWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Description)

public:
    /// Over every window and dialog, a match's results too, since it opens by itself whatever shows.
    AdClickWarningWindowView() : BaseWindowView(engine::UiLayer::Effects) {}
    void SetRatios(float currentRatio, float thresholdRatio, float blockThresholdRatio);

    QString descriptionTerm = "AdClickWarning.Description";
};

/// Says that ads are blocked for clicking too much: the current ratio and the block threshold. The block's end is
/// never shown.
class AdClickBlockWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Description)

public:
    AdClickBlockWindowView() : BaseWindowView(engine::UiLayer::Effects) {}
    void Initialize(std::optional<QDateTime> blockUntil, float currentRatio, float blockThresholdRatio);

    QString descriptionTerm = "AdClickBlock.Description";
};

/// Opens the warning by itself on the first warning of a day, by the server's day in UTC: the tracker raises one
/// after every ad while the ratio stays high. While it shows, only its numbers change.
class AdClickWarningWindowController : public WindowController<AdClickWarningWindowView> {
    Q_OBJECT

public:
    static constexpr const char* kToldDayKey = "AdClickWarning_ToldDay";

    engine::Task<> ShowAsync(float currentRatio, float thresholdRatio, float blockThresholdRatio);

private:
    void OnStart() override;
};

/// Opens the block window by itself once for each block, told apart by its end: the tracker reports a block at every
/// start and after every ad while it lasts. While it shows, only its numbers change.
class AdClickBlockWindowController : public WindowController<AdClickBlockWindowView> {
    Q_OBJECT

public:
    static constexpr const char* kToldUntilKey = "AdClickBlock_ToldUntil";

    /// The numbers come through the view's `Initialize`.
    engine::Task<> ShowAsync();

private:
    void OnStart() override;
};

}  // namespace zovu::client::reward::windows
