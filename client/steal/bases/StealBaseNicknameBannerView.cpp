/*
 * Shows a base's name board, and the home marker if the base is the local player's.
 */
#include "client/steal/bases/StealBaseNicknameBannerView.h"

#include "platform/engine/render/components/ModelRenderer.h"

namespace zovu::client {

using namespace engine;

StealBaseNicknameBannerView::StealBaseNicknameBannerView() {
    Anchor = {.HiddenBehind = Layer::Scenery, .PaintedUnitsPerMetre = 60};
}

void StealBaseNicknameBannerView::SetNickname(const QString& nickname, bool isLocal) {
    SetName(nickname);
    // Alpha hides only the text. The board is a model found through the parents, so it is switched
    // separately, and it has to exist.
    SetAlpha(nickname.isEmpty() ? 0 : 1);
    Object().GetInParent<ModelRenderer>()->SetEnabled(!nickname.isEmpty());
    Object().Require<StealHomeMarkerView>().SetShown(isLocal);
}

StealHomeMarkerView::StealHomeMarkerView() {
    Anchor = {.ReferenceDistance = 18, .MinScale = 0.6f, .MaxScale = 1};
}

}  // namespace zovu::client

#include "moc_StealBaseNicknameBannerView.cpp"
