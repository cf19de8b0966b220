/*
 * Turns a character's emoji events into an animated bubble above it. The controller looks up the
 * event's name in the catalogue and passes the model to the bubble, whose visibility it renews in
 * every late update. The bubble has a current and a previous slot, each with its own scale and
 * tween, so one emoji can grow while another shrinks.
 */
#include "client/views/emotes/EmojiView.h"

#include "client/session/SimEvents.h"
#include "client/shell/settings/NicknamesSettingsProvider.h"
#include "client/views/distance/CameraDistance.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "platform/engine/core/Time.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr float kScaleSeconds = 0.3f;
constexpr float kDisplaySeconds = 5;
constexpr float kCreationDelay = 1;

}  // namespace

EmojiView::EmojiView(const OptimizeConfig& config) : DistanceOptimizeController(config) {
    Anchor = {.Offset = {0, 1.2f, 0}, .ReferenceDistance = 9, .MinScale = 0.55f, .MaxScale = 1.1f};
}

void EmojiView::CreateEmoji(const QString& model) {
    if (!IsVisible() || Time::Now() < nextCreationTime_) return;
    nextCreationTime_ = Time::Now() + kCreationDelay;

    // The running sequence ends in DestroyEmoji, so left alone it would cut the new emoji short.
    growth_.Stop();
    DestroyEmoji();
    SetCurrentScale(0);
    SetCurrentEmoji(model);
    // Growth takes 0.3 s and the pause 4.7 s, so the emoji starts to shrink 5 s after it appeared.
    growth_ =
        Tween::Sequence(this)
            .Append(Tween::Run(this, kScaleSeconds, [this](float t) { SetCurrentScale(t); }).SetEase(Ease::OutBack))
            .AppendInterval(kDisplaySeconds - kScaleSeconds)
            .AppendCallback([this] { DestroyEmoji(); });
}

// Moves the emoji to the previous slot, which frees the current one at once. With nothing on show
// it returns early and lets a shrink in progress finish.
void EmojiView::DestroyEmoji() {
    if (CurrentEmoji().isEmpty()) return;
    shrinking_.Stop();
    SetPreviousScale(1);
    SetPreviousEmoji(CurrentEmoji());
    SetCurrentEmoji({});
    shrinking_ = Tween::Run(this, kScaleSeconds, [this](float t) { SetPreviousScale(1 - t); })
                     .SetEase(Ease::InBack)
                     .OnComplete([this] { SetPreviousEmoji({}); });
}

void EmojiViewController::SetEmoji(const QString& name) {
    const Emoji* emoji = EmojiesDatabase::GetEmojiByName(name);
    if (emoji && bubble_) bubble_->CreateEmoji(emoji->Model);
}

void EmojiViewController::OnCreate() {
    SubscribeOwn(this, &EventOnCharacterShowEmoji::EntityRef,
                 [this](const EventOnCharacterShowEmoji& event) { SetEmoji(QString::fromStdString(event.EmojiName)); });
}

void EmojiViewController::OnStart() {
    bubble_ = &Object().Require<EmojiView>();
    bubble_->ChangeVisibilityAtOnce(false);
}

void EmojiViewController::OnLateUpdate() {
    if (!bubble_) return;
    bubble_->ToggleVisibility(NicknamesSettingsProvider::Instance().IsVisible() &&
                              bubble_->Config().Covers(CameraDistance(Object())));
}

}  // namespace zovu::client

#include "moc_EmojiView.cpp"
