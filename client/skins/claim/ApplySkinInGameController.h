#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

class ApplySkinInGameView;
struct VariantData;

/// Offers to wear a skin as soon as it is granted during a match. A later grant takes the place of an earlier one.
class ApplySkinInGameController : public engine::Component {
public:
    void ApplySkin();
    /// The skin stays owned.
    void DeclineSkin();

private:
    void OnCreate() override;
    void ShowApplySkinWindow(const QString& skinName);

    ApplySkinInGameView* view_ = nullptr;  // on an inactive child
    const VariantData* skin_ = nullptr;
};

}  // namespace zovu::client
