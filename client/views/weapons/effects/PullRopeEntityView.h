#pragma once

#include <vector>

#include <QVector3D>

#include "client/session/binding/EntityView.h"

namespace zovu::client {

class DurationView;

/// A thrown rope: the line from the thrower, and the noose around whoever it has caught.
class PullRopeEntityView : public EntityView {
public:
    static constexpr int kSegmentCount = 20;
    static constexpr float kMaxSag = 0.5f;
    static constexpr float kTautLength = 5;

    /// The shorter it is, the lower its middle hangs.
    static std::vector<QVector3D> RopePoints(const QVector3D& from, const QVector3D& to);

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::SceneObject* targetAnchor_ = nullptr;
    DurationView* duration_ = nullptr;
};

}  // namespace zovu::client
