#pragma once

#include "platform/engine/storage/Record.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The bar that fills with the checkpoints of the run.
class RespawnPointsVisitsView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, Top)
    ZOVU_PROPERTY(int, Visits)
    ZOVU_PROPERTY(int, Total)
    ZOVU_PROPERTY(float, Fraction)

public:
    struct Settings {
        int Top = 24;  // layout units below the screen's edge
        ZOVU_RECORD(Settings, Top)
    };

    explicit RespawnPointsVisitsView(const Settings& settings) { SetTop(settings.Top); }

private:
    void OnStart() override;
    void Refresh(int visits);
};

}  // namespace zovu::client
