#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The button of the match's crystal shop, which the key R presses too.
class InGameShopButtonView : public engine::View {
    Q_OBJECT

signals:
    void OnOpenRequested();

private:
    void OnUpdate() override;
};

}  // namespace zovu::client
