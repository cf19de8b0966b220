/*
 * Translates between tutorial steps and their names with a single table, searched from either
 * side, so that both directions always agree.
 */
#include "client/tutorial/TutorialType.h"

#include <array>
#include <utility>

namespace zovu::client {

namespace {

using enum TutorialType;

// A new step needs a row here and a higher array size: too many rows do not compile, and too few
// leave entries with a null name.
constexpr std::array<std::pair<TutorialType, const char*>, 13> kNames{{
    {None, "None"},
    {PlayerMove, "PlayerMove"},
    {CameraMove, "CameraMove"},
    {Jump, "Jump"},
    {Sprint, "Sprint"},
    {Attack, "Attack"},
    {StealWaitAffordableMeme, "StealWaitAffordableMeme"},
    {StealApproachAffordableMeme, "StealApproachAffordableMeme"},
    {StealBuyAffordableMeme, "StealBuyAffordableMeme"},
    {StealLockBase, "StealLockBase"},
    {StealCheckRebirthRequirements, "StealCheckRebirthRequirements"},
    {StealOpenRebirthWindow, "StealOpenRebirthWindow"},
    {StealRebirthComplete, "StealRebirthComplete"},
}};

}  // namespace

QString TutorialTypeName(TutorialType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) return name;
    }
    // A value without a row, such as 60, becomes "60".
    return QString::number(static_cast<int>(type));
}

std::optional<TutorialType> TutorialTypeFromName(const QString& name) {
    for (const auto& [value, text] : kNames) {
        // The match is exact and respects case, so "jump" finds nothing. "None" is a valid name
        // and gives a value, not an empty result.
        if (name == QLatin1String(text)) return value;
    }
    return std::nullopt;
}

}  // namespace zovu::client
