/*
 * Tweens the tile's tint from one colour to another. A running fade is stopped first, as it would
 * otherwise go on writing its own colours over the new ones; a duration of zero or less sets the
 * final colour at once.
 */
#include "client/views/props/TileAnimationController.h"

#include "platform/engine/render/components/ModelRenderer.h"

namespace zovu::client {

using namespace engine;

void TileAnimationController::ChangeColor(const QColor& previous, const QColor& next) {
    auto& tile = Object().Require<ModelRenderer>();
    fade_.Stop();
    if (settings_.Duration <= 0) return tile.SetTint(next);
    fade_ = Tween::To(this, previous, next, settings_.Duration, [&tile](const QColor& color) {
                tile.SetTint(color);
            }).SetEase(Ease::Linear);
}

}  // namespace zovu::client
