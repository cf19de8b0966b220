#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {
class VideoPlayer;
}

namespace zovu::client {

class PromoView;

/// Plays the promo video on the first login, in the `PromoView` below its object. The menu's music rests meanwhile.
class PromoController : public engine::Component {
public:
    struct Settings {
        QString Url;
        float SkipDelay = 5;
        ZOVU_RECORD(Settings, Url, SkipDelay)
    };

    explicit PromoController(Settings settings) : settings_(std::move(settings)) {}

    void PlayPromo();
    void StopPromo();

    /// True from its creation until the promo is over, or turns out not to be due.
    bool IsPending() const { return isPending_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPromoStarted();
    engine::Routine ShowSkipButtonLater();

    Settings settings_;
    PromoView* view_ = nullptr;
    engine::VideoPlayer* player_ = nullptr;
    engine::Routine skipButton_;
    bool isPending_ = false;
    bool promoStarted_ = false;
};

}  // namespace zovu::client
