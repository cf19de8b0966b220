#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace zovu::client {

/// A step of a tutorial. The values are kept in the preferences, so they never change.
enum class TutorialType : int32_t {
    None = 0,
    PlayerMove = 10,
    CameraMove = 20,
    Jump = 30,
    Sprint = 40,
    Attack = 50,
    StealWaitAffordableMeme = 100,
    StealApproachAffordableMeme = 110,
    StealBuyAffordableMeme = 120,
    StealLockBase = 130,
    StealCheckRebirthRequirements = 135,
    StealOpenRebirthWindow = 140,
    StealRebirthComplete = 150,
};

/// The enumeration's name, as analytics and the maps spell it; the number for a value that has none.
QString TutorialTypeName(TutorialType type);
/// From a map node's name; none for a name that is no step.
std::optional<TutorialType> TutorialTypeFromName(const QString& name);

}  // namespace zovu::client
