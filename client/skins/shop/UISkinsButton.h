#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The menu's button beside the counters that opens the skin window.
class UISkinsButton : public engine::View {
    Q_OBJECT

public:
    Q_INVOKABLE void Open() const;
};

}  // namespace zovu::client
