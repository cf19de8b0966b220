#pragma once

#include <QPointer>
#include <vector>

#include "client/tutorial/TutorialZone.h"

namespace zovu::client {

class StealBase;

/// A step of the tutorial that a base shows in its own place.
struct TutorialZoneOverride {
    TutorialType Type = TutorialType::None;
    QPointer<TutorialZone> Zone;
};

/// The tutorial's steps that take place in and around a base, which every base has in its own place: the zones below
/// it, each named after the step that it stands in for. The Steal tutorial takes those of the local player's base in
/// place of the map's own.
class BaseTutorialDataHolder : public engine::Component {
public:
    /// The base that the zones belong to; null when the holder stands outside one.
    StealBase* GetStealBase() const;

    /// The first zone given for the step that is still there; null for none.
    TutorialZone* GetZoneOverrideFor(TutorialType type) const;

    const std::vector<TutorialZoneOverride>& OverrideZones() const;
    void SetOverrideZones(std::vector<TutorialZoneOverride> zones) {
        overrideZones_ = std::move(zones), isRead_ = true;
    }

private:
    mutable std::vector<TutorialZoneOverride> overrideZones_;
    mutable bool isRead_ = false;
};

}  // namespace zovu::client
