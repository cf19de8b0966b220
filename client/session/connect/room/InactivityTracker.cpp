/*
 * Adds up frame time since the last activity that LocalInput reported, and disconnects the client
 * once 180 seconds are reached.
 */
#include "client/session/connect/room/InactivityTracker.h"

#include "client/session/connect/UIMain.h"
#include "client/session/input/LocalInput.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kMaxInactivitySeconds = 180;

}  // namespace

void InactivityTracker::OnCreate() {
    connect(&Object().Scene().Require<LocalInput>(), &LocalInput::OnActivity, this,
            &InactivityTracker::ResetInactivityTimer);
}

void InactivityTracker::OnUpdate() {
    inactivityTimer_ += Time::Delta();
    if (inactivityTimer_ < kMaxInactivitySeconds) return;
    // Without the reset, each later frame would ask for a disconnect again.
    ResetInactivityTimer();
    UIMain::Disconnect();
}

}  // namespace zovu::client
