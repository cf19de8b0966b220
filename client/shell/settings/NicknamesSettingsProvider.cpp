/*
 * Holds the current visibility in memory and announces real changes only: showing names that
 * already show emits nothing. The stored setting is read once, at construction, and not written
 * here.
 */
#include "client/shell/settings/NicknamesSettingsProvider.h"

#include <utility>

#include "client/shell/settings/SettingsSystem.h"

namespace zovu::client {

NicknamesSettingsProvider::NicknamesSettingsProvider() : isVisible_(SettingsSystem::GetNicknamesSettings().IsVisible) {}

void NicknamesSettingsProvider::ToggleVisibility(bool visible) {
    if (std::exchange(isVisible_, visible) != visible) emit OnVisibilityToggle(visible);
}

}  // namespace zovu::client

#include "moc_NicknamesSettingsProvider.cpp"
