#pragma once

#include "client/session/binding/EntityView.h"
#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

class NicknameView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(QString, NickName)

public:
    using Settings = OptimizeConfig;

    explicit NicknameView(const OptimizeConfig& config);
};

/// Shows the label below it with the character's name: if the player wants names, near the camera, and never over the
/// local player.
class NicknameViewController : public EntityView {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    bool ShouldShow() const;

    NicknameView* label_ = nullptr;
    bool isVisibleByDistance_ = false;
};

}  // namespace zovu::client
