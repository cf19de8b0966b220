#pragma once

namespace zovu::client {

/// Brings up what lasts for the whole run: analytics, sound, trusted time and reminders.
/// Runs once, before the first scene.
void StartShell();

}  // namespace zovu::client
