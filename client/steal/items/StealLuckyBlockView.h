#pragma once

#include <optional>

#include "client/steal/items/StealItemLabel.h"

namespace zovu::client {

/// The label over a lucky block, which adds the time until it can be opened.
class StealLuckyBlockView : public StealItemLabel {
    Q_OBJECT
    ZOVU_PROPERTY(zovu::engine::Term, Timer)
    ZOVU_PROPERTY(bool, IsReady)

public:
    /// At 0 or below the block is ready.
    void SetOpenTime(int seconds);

private:
    std::optional<int> seconds_;
};

}  // namespace zovu::client
