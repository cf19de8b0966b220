/*
 * Reads a layer's keys from JSON, checks the clip's sizes, duration and picture names, and blends
 * neighbouring keys to give a layer's pose at a given time.
 */
#include "platform/engine/video/VideoClip.h"

#include "platform/engine/storage/Json.h"

namespace zovu::engine {

namespace {

constexpr float kMaxSide = 2048;

void CheckSize(const JsonReader& json, const QVector2D& size) {
    if (std::min(size.x(), size.y()) < 1 || std::max(size.x(), size.y()) > kMaxSide) json.Fail("a Size from 1 to 2048");
}

}  // namespace

void ReadJson(const JsonReader& json, VideoClip::Motion& motion) {
    // Lives across the loop so that a field left out of an element keeps the value of the key
    // before.
    VideoClip::Key key;
    for (const JsonReader& element : json.Elements()) {
        ReadJson(element, key);
        // Strictly rising times keep the search in At valid and its division away from zero.
        if (!motion.Keys.empty() && key.Time <= motion.Keys.back().Time) element.Fail("a later Time");
        motion.Keys.push_back(key);
    }
}

VideoClip::Key VideoClip::Motion::At(float time) const {
    // Finds the first key later than time. With keys at 1 and 3, time 2 gives 0.5 before easing;
    // without keys, begin equals end and the result is invisible.
    const auto to = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (to == Keys.begin()) return {.Opacity = 0};
    const Key& from = *std::prev(to);
    if (to == Keys.end()) return from;
    const float t = Eased(to->Ease, (time - from.Time) / (to->Time - from.Time));
    return {time, from.At + (to->At - from.At) * t, std::lerp(from.Scale, to->Scale, t),
            std::lerp(from.Turn, to->Turn, t), std::lerp(from.Opacity, to->Opacity, t)};
}

void VideoClip::Picture::Validate(const JsonReader& json) const {
    CheckSize(json, Size);
}

void VideoClip::Validate(const JsonReader& json) const {
    CheckSize(json, Size);
    if (Duration <= 0) json.Require("Duration").Fail("a time above 0");
    for (const JsonReader& layer : json.Require("Layers").Elements()) {
        const JsonReader name = layer.Require("Picture");
        // VideoSurface looks pictures up with map::at, which throws for a missing name.
        if (!Pictures.contains(name.As<QString>())) name.Fail("one of the Pictures");
    }
}

}  // namespace zovu::engine
