#pragma once

#include "client/skins/PartList.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Changes the saved character for the menu's windows.
class MenuSkinApplier : public engine::Component {
public:
    std::vector<Part>& Parts() { return parts_.Parts(); }

    /// Changes one slot and saves. The variant is one of Parts, or null to take the slot's skin off.
    void ApplyPart(PartType type, Variant* variant) { parts_.ApplyPart(type, variant); }

    /// Puts on a skin that has just been won, and redraws the menu's character. False for an unknown skin.
    bool ClaimSkin(const QString& skinName);

private:
    void OnCreate() override;

    PartList parts_;
};

}  // namespace zovu::client
