#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The new total of whoever scored last.
class KingOfTheHillFullPointsView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, Points)

private:
    void OnCreate() override;
};

}  // namespace zovu::client
