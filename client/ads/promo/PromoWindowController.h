#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

class PromoWindowView;

/// The no-ads offer below it. Buying goes through the store, whose grant removes the ads; the offer then closes.
class PromoWindowController : public engine::Component {
    Q_OBJECT

public:
    /// The store's product that removes the ads.
    static constexpr const char* kNoAdsProduct = "no_ads";

    void ShowWindow();

private:
    void OnCreate() override;
    void Buy();

    PromoWindowView* view_ = nullptr;
};

}  // namespace zovu::client
