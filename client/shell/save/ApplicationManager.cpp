#include "client/shell/save/ApplicationManager.h"

#include "client/shell/save/PrefsManager.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kFirstLoginKey = "Game_FirstLogin";
constexpr int kMinFrameRate = 60;

}  // namespace

bool ApplicationManager::IsFirstLogin() {
    return PrefsManager::GetBool(kFirstLoginKey, true);
}

void ApplicationManager::SetIsFirstLogin(bool isFirstLogin) {
    PrefsManager::SetBool(kFirstLoginKey, isFirstLogin);
    PrefsManager::Save();
}

int ApplicationManager::TargetFrameRate(double refreshRate) {
    return std::max(kMinFrameRate, static_cast<int>(refreshRate));
}

void ApplicationManager::OnStart() {
    SetIsFirstLogin(false);
}

}  // namespace zovu::client
