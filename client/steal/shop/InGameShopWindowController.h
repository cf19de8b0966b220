#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"

namespace zovu::client {

class InGameShopItem;
class InGameShopWindowView;

/// The crystal shop of a match. Its button, its windows and its offers, in their order, lie on or below its object.
class InGameShopWindowController : public engine::Component {
public:
    void Show();
    void Hide();
    void ShowAndScrollTo(const InGameShopItem& offer);
    void ScrollTo(const InGameShopItem& offer);

private:
    void OnCreate() override;
    void Refresh();
    void HandleClick(int index);

    InGameShopWindowView* view_ = nullptr;
    std::vector<InGameShopItem*> offers_;
};

}  // namespace zovu::client
