#pragma once

#include "client/session/binding/EntityView.h"
#include "client/views/karts/AxleView.h"

namespace zovu::client {

/// The kart of a player or a bot, beside its `PlayerView` or `BotView`: its paint, its wheels and its turbo flames.
class VehicleView final : public EntityView {
public:
    struct Settings {
        /// Models of the body, dealt out to the karts of a match in turn.
        std::vector<QString> Bodies;
        ZOVU_RECORD(Settings, Bodies)
    };

    explicit VehicleView(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ChooseBody();
    void ShowTurbo();

    Settings settings_;
    std::vector<AxleView> axles_;
};

}  // namespace zovu::client
