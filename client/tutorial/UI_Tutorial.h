#pragma once

#include <QPointF>

#include "client/tutorial/TutorialType.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The hint of the tutorial's step: a line that says what to do and, for the controls, a hand that shows it. It gives
/// back the control that the step teaches, and the skip button for every step that one can get stuck in.
class UI_Tutorial : public engine::View, public engine::SceneSingleton<UI_Tutorial> {
    Q_OBJECT
    /// Which hint shows: "" for none, else "Move", "Turn", "Jump", "Sprint", "Attack", "Wait", "Approach", "Buy",
    /// "Lock", "CheckRebirth", "RebirthButton" or "RebirthWindow".
    ZOVU_PROPERTY(QString, Hint)
    /// The hint's text, but for ".Touch" or ".Keys": the place's own wording where it has one.
    ZOVU_PROPERTY(QString, Term)
    /// While the step is to buy: where on the screen the button to hold is, and whether it is there at all.
    ZOVU_PROPERTY(QPointF, HoldPoint)
    ZOVU_PROPERTY(bool, IsHoldPointShown)

public:
    struct Settings {
        /// Whose own wording the hints take, where they name a thing to look at or jump over.
        QString Place;
        ZOVU_RECORD(Settings, Place)
    };

    UI_Tutorial() = default;
    explicit UI_Tutorial(const Settings& settings) : settings_(settings) {}

    void SetTutorial(TutorialType type);
    TutorialType Type() const { return type_; }

    /// The purchase is done, though the step is not over yet.
    void HidePurchaseTutorial();

    /// How long a hint that asks for patience, not for an action, stays on screen.
    static constexpr double kPatientHintSeconds = 8;

private:
    void OnUpdate() override;
    void FollowInteractionButton();

    /// A frame round the button that the step is about.
    void HighlightRebirthButtons() const;

    Settings settings_;
    TutorialType type_ = TutorialType::None;
    double shownAt_ = 0;
};

}  // namespace zovu::client
