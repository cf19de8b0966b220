#pragma once

#include "client/steal/items/StealItemLabel.h"

namespace zovu::client {

/// The label over a meme, which adds its income.
class PlunderpopView : public StealItemLabel {
    Q_OBJECT
    ZOVU_PROPERTY(QString, EarningSec)

public:
    void SetData(const simulation::Plunderpop& entry) override;
};

}  // namespace zovu::client
