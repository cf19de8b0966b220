#pragma once

#include <QQuaternion>
#include <QString>
#include <map>
#include <vector>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

/// How far a joint has moved from its rest pose.
struct JointPose {
    QVector3D Position;
    QQuaternion Rotation;
    QVector3D Scale{1, 1, 1};
};

/// The keys of one joint. See docs/models.md.
struct AnimationTrack {
    std::vector<QVector3D> Position;
    std::vector<QVector3D> Rotation;  // Euler angles, so that keys may be whole turns apart
    std::vector<QVector3D> Scale;
    std::vector<float> Times;
    float Cycles = 1;
    float Phase = 0;
    float LeftPhase = 0;
    bool Linear = false;
    ZOVU_RECORD(AnimationTrack, Position, Rotation, Scale, Times, Cycles, Phase, LeftPhase, Linear)

    void Validate(const JsonReader& json) const;

    /// `progress` is in lengths of the clip. The left side is the mirror image of the right.
    JointPose Sample(float progress, bool loops, bool isLeftSide = false) const;
};

struct AnimationClip {
    float Length = 1;  // seconds
    bool Loop = true;
    std::map<QString, AnimationTrack> Tracks;
    /// Names, and the moments from 0 to 1 at which the animator announces them.
    std::map<QString, std::vector<float>> Events;
    ZOVU_RECORD(AnimationClip, Length, Loop, Tracks, Events)

    void Validate(const JsonReader& json) const;
};

}  // namespace zovu::engine
