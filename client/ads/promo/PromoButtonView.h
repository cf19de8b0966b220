#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The side button of the Steal mode that offers no-ads, shown after the base-lock ad window has closed while ads are
/// still on. The key P opens the offer too, whether the button shows or not. It shares its object with the offer's
/// controller.
class PromoButtonView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsButtonShown)

public:
    Q_INVOKABLE void OpenWindow();

    bool disableOnStart = true;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace zovu::client
