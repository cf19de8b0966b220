#pragma once

#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/WorldView.h"

namespace zovu::client {

/// The owner's name, painted on the board over a base's door. A base without a name has no board.
class StealBaseNicknameBannerView : public engine::WorldView {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Name)

public:
    StealBaseNicknameBannerView();

    void SetNickname(const QString& nickname, bool isLocal);

private:
    void OnCreate() override { SetNickname({}, false); }
};

/// Shows the way home from anywhere outside.
class StealHomeMarkerView : public engine::WorldView {
    Q_OBJECT

public:
    StealHomeMarkerView();
};

}  // namespace zovu::client
