/*
 * Places a character's name label and decides when it shows. The player's setting, the distance
 * and whose character it is all meet in `ShouldShow`, which is asked when the setting is toggled
 * or the range limit is crossed.
 */
#include "client/session/character/NicknameView.h"

#include "client/session/character/CharacterView.h"
#include "client/shell/settings/NicknamesSettingsProvider.h"
#include "client/views/distance/CameraDistance.h"

namespace zovu::client {

using namespace engine;

NicknameView::NicknameView(const OptimizeConfig& config) : DistanceOptimizeController(config) {
    // Players who stand close together would have their names run into one another.
    Anchor = {.Offset = {0, 1.2f, 0},
              .ReferenceDistance = 9,
              .MinScale = 0.55f,
              .MaxScale = 1.1f,
              .AvoidsOverlap = true,
              .KeepsInside = true};
}

void NicknameViewController::OnStart() {
    label_ = &Object().Require<NicknameView>();
    // The name is read once, so a later change in the simulation does not reach the label.
    label_->SetNickName(Binding().Object().Require<CharacterView>().GetNickName(Verified()));
    // Hidden matches the initial `isVisibleByDistance_`, and the first late update in range
    // reveals it.
    label_->ChangeVisibilityAtOnce(false);
    connect(&NicknamesSettingsProvider::Instance(), &NicknamesSettingsProvider::OnVisibilityToggle, this,
            [this] { label_->ChangeVisibilityAtOnce(ShouldShow()); });
}

void NicknameViewController::OnLateUpdate() {
    if (!label_) return;
    const bool isInRange = label_->Config().Covers(CameraDistance(Object()));
    // The exchange stores the new value before `ShouldShow` reads it, and limits the call to
    // frames in which the range is entered or left.
    if (std::exchange(isVisibleByDistance_, isInRange) != isInRange) label_->ChangeVisibility(ShouldShow());
}

bool NicknameViewController::ShouldShow() const {
    return NicknamesSettingsProvider::Instance().IsVisible() && isVisibleByDistance_ && !Binding().IsLocalPlayer();
}

}  // namespace zovu::client

#include "moc_NicknameView.cpp"
