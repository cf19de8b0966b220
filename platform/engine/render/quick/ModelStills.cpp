/*
 * Turns a request into a square image and keeps it in a cache bounded by bytes. The key holds the
 * rounded side rather than the requested one, so KeyOf and Draw must both take it from
 * PictureSide. Get draws whatever is missing, while TryGet limits the new drawings in a frame and
 * then leaves the rest to Get.
 */
#include "platform/engine/render/quick/ModelStills.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/animation/Skeleton.h"
#include "platform/engine/render/draw/DrawList.h"
#include "platform/engine/render/draw/Portrait.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "platform/engine/render/model/ModelLibrary.h"

namespace zovu::engine {
namespace {

/// Few sizes, so that items of nearly one size share their stills.
int PictureSide(const StillRequest& request) {
    constexpr int kStep = 64;
    // Rounds up to a multiple of 64 within 64 to 1024: 193 to 256 all give 256, 0 gives 64, and
    // 1100 gives 1024.
    return std::clamp((request.Side + kStep - 1) / kStep * kStep, kStep, 1024);
}

QString KeyOf(const StillRequest& request) {
    return QString("%1 %2 %3 %4")
        .arg(request.Model)
        .arg(PictureSide(request))
        .arg(request.Turn)
        .arg(request.IsSilhouette);
}

QImage Draw(const StillRequest& request) {
    constexpr Appearance kSilhouette{.Tint = {0.13f, 0.12f, 0.25f}, .TintAmount = 1, .Glow = 1};
    const auto model = ModelLibrary::Instance().Find(request.Model);
    if (!model || !OffscreenRenderer::Instance().IsAvailable()) return {};

    std::vector<Affine> joints;
    PlaceJoints(*model, {}, 0, joints);
    const Portrait portrait = FramePortrait(*model, request.Turn, PictureSide(request));
    DrawList list(portrait.View, Environment::Studio(), 0);
    list.AddModel(*model, portrait.Placement, joints, {request.IsSilhouette ? kSilhouette : Appearance()});
    return OffscreenRenderer::Instance().Render(list);
}

}  // namespace

QImage ModelStills::Get(const StillRequest& request) {
    if (const QImage* kept = stills_[KeyOf(request)]) return *kept;
    const QImage still = Draw(request);
    // The cache owns its copy and may evict it, so the local image is returned. A null image is
    // kept too, at no cost, which spares repeated attempts at a model that cannot be drawn.
    stills_.insert(KeyOf(request), new QImage(still), still.sizeInBytes());
    return still;
}

std::optional<QImage> ModelStills::TryGet(const StillRequest& request) {
    constexpr int kMostInAFrame = 6;
    if (std::exchange(frame_, Time::Frame()) != Time::Frame()) drawnInFrame_ = 0;
    // Kept stills do not count. The seventh missing one in a frame raises the count to 7 and gets
    // nothing.
    if (!stills_.contains(KeyOf(request)) && ++drawnInFrame_ > kMostInAFrame) return std::nullopt;
    return Get(request);
}

}  // namespace zovu::engine
