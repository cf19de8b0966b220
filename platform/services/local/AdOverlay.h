#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::services {

/// A full-screen ad that can be watched to its end, closed early or clicked.
class AdOverlay : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsRewarded)
    ZOVU_PROPERTY(float, Progress)
    ZOVU_PROPERTY(int, SecondsLeft)
    ZOVU_PROPERTY(bool, WasClicked)

public:
    AdOverlay();

signals:
    void OnClicked();
    void OnClosed();

protected:
    void OnUpdate() override;

private:
    float elapsed_ = 0;
};

}  // namespace zovu::services
