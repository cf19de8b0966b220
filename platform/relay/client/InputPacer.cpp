#include "platform/relay/client/InputPacer.h"

#include <algorithm>
#include <utility>

#include "platform/relay/protocol/Limits.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;

/// When the message with an input is lost, the next one repeats it a tick later, and should still be in time.
constexpr Time kSafetyMargin = TimeOfTick(3) / 2;

constexpr Time kMaxFrameTime = 100ms;
constexpr int kFrameTimeSmoothing = 16;

/// A wrong lead is made good over about this long, at no more than a quarter off the true speed.
constexpr Time kSettlingTime = 500ms;
constexpr Time kMaxSmoothError = kSettlingTime / 4;

}  // namespace

void InputPacer::Update(Time now, Time arrival) {
    const Time elapsed = std::min(now - std::exchange(now_, now), kMaxFrameTime);
    frameTime_ = lead_ ? frameTime_ + (elapsed - frameTime_) / kFrameTimeSmoothing : TimeOfTick(1);

    // An input is taken up to a frame after its tick falls due.
    const Time wanted = arrival - now + frameTime_ + kSafetyMargin;
    if (!lead_ || wanted - *lead_ > kMaxSmoothError) {
        lead_ = wanted;
    } else {
        *lead_ += std::max(wanted - *lead_, -kMaxSmoothError) * elapsed.count() / kSettlingTime.count();
    }
}

double InputPacer::Position() const {
    return lead_ ? std::chrono::duration<double>(now_ + *lead_).count() * kTicksPerSecond : 0;
}

}  // namespace zovu::relay
