/*
 * Stores whether this is still the first login: a missing key counts as yes, and `OnStart` saves a
 * no, so that later calls read false.
 */
#include "client/shell/save/ApplicationManager.h"

#include "client/shell/save/PrefsManager.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kFirstLoginKey = "Game_FirstLogin";

}  // namespace

bool ApplicationManager::IsFirstLogin() {
    return PrefsManager::GetBool(kFirstLoginKey, true);
}

void ApplicationManager::SetIsFirstLogin(bool isFirstLogin) {
    PrefsManager::SetBool(kFirstLoginKey, isFirstLogin);
    PrefsManager::Save();
}

void ApplicationManager::OnStart() {
    SetIsFirstLogin(false);
}

}  // namespace zovu::client
