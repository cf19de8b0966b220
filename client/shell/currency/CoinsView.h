#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The coin counter of a match, which follows the scene's `CoinsProvider`.
class CoinsView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, Coins)

private:
    void OnCreate() override;
};

}  // namespace zovu::client
