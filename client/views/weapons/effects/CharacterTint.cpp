/*
 * Works out the one tint of a character's model from two separate flags, stone and targeted. Each
 * setter stores its flag and then applies the tint afresh from both, so the two effects can begin
 * and end in any order.
 */
#include "client/views/weapons/effects/CharacterTint.h"

#include "client/session/character/PlayerCharacterView.h"
#include "platform/engine/render/components/ModelRenderer.h"

namespace zovu::client {

using namespace engine;

namespace {

// A little of the colours stays, so that the face can still be made out.
constexpr QColor kStoneColor(150, 154, 168);
constexpr float kStoneAmount = 0.88f;
constexpr QColor kTargetColor(255, 0, 0);
constexpr float kTargetAmount = 0.6f;

}  // namespace

void CharacterTint::SetStone(bool isStone) {
    isStone_ = isStone;
    Apply();
}

void CharacterTint::SetTargeted(bool isTargeted) {
    isTargeted_ = isTargeted;
    Apply();
}

void CharacterTint::Apply() const {
    ModelRenderer& model = Binding().Object().Require<PlayerCharacterView>().Model();
    // Both flags can be set at once: a targeted character who turns to stone shows grey, and goes
    // back to red, not to plain, if the stone ends first.
    if (isStone_) {
        model.SetTint(kStoneColor, kStoneAmount);
    } else if (isTargeted_) {
        model.SetTint(kTargetColor, kTargetAmount);
    } else {
        model.ClearTint();
    }
}

}  // namespace zovu::client
