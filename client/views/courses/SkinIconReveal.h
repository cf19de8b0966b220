#pragma once

#include "platform/engine/async/Tween.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// How far a skin's picture is coloured in, and the figure that counts up beside it. Both run from 0 to 1.
class SkinIconReveal : public QObject {
    Q_OBJECT
    ZOVU_PROPERTY(float, Fill)
    ZOVU_PROPERTY(float, Figure)

public:
    /// Ends a running animation.
    void SetValue(float fraction);
    void Animate(float fraction);

private:
    engine::Tween animation_;
};

}  // namespace zovu::client
