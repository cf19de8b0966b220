#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Shows the free skin in the menu while a rewarded ad is ready. Whenever it appears, it opens the offer.
class UIFreeSkinButton : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, SkinModel)

public:
    Q_INVOKABLE void OpenOffer() const;

private:
    void OnCreate() override;
    void OnEnable() override { OpenOffer(); }

    void UpdateVisibility();
};

}  // namespace zovu::client
